#pragma once

#include "songs/SongRecord.h"

#include <QString>
#include <functional>
#include <optional>

class ConsoleView;
class LiveConsole;

// The live console's steps with its song file: the song list and its
// categories, opening a song from the list, taking a song record as the
// current song (its setup, its parts, the notices), recording its use, and
// reading a song back after a single edit. They act on the controller's
// state and its view.
class SongLoading {
public:
    explicit SongLoading(LiveConsole& console) : m_console(console) {}

    // The messages a failed look-up reports: the file could not be read
    // (empty: the song file error), the song is not in it.
    struct Messages {
        QString ErrorText, ErrorTitle;
        QString NotFoundText, NotFoundTitle;
    };
    // Finds the song of that record ID in the current song file, reads it
    // and lets go of the file. A failure runs beforeReport and is reported:
    // nothing comes back then.
    std::optional<SongRecord> ReadSong(qint64 recordId, const Messages& messages,
                                       const std::function<void()>& beforeReport);
    // The same without a word: for a song the console only looks ahead to.
    std::optional<SongRecord> ReadSongQuietly(qint64 recordId);

    void LoadSongList();
    void cboCategories_Click();
    void lstSongList_DBLClick();
    void ResetFromSingleEdit(qint64 RestoreRecordID);
    void mnuLoadSongList_Click();
    // Makes another song file the console's: the current song goes and the
    // song list is filled from it. No version check, as the menu entry has
    // none.
    void LoadSongFile(const QString& path);
    // Opens the song editor on the current song alone.
    void mnuEditCurrentSong_Click();
    void LoadCurrentSong(const SongRecord& record);
    void ShowSetupPreview();
    // An opened song shows its first parts, the navigation starts afresh
    // and the caption names it.
    void ShowOpenedSong();
    // Appends a projection of the current song to its song file when usage
    // tracking is on.
    void RecordProjection();
    // Appends a use of that kind, count 1, of the song of recordId to the
    // current song file when usage tracking is on. A file that refuses it is
    // reported once, saying that what was done (done) stands.
    void RecordUse(qint32 recordId, const QString& kind, const QString& done);
    // "Song file error!": the song file could not be read.
    void ReportSongFileError(const QString& path);

private:
    ConsoleView& View() const;
    void ApplySongSetup();
    void LoadSongSetupFile(const QString& path);
    void ShowMoreThanThreeNotices();

    LiveConsole& m_console;
    bool m_moreThanThreeShown = false;
    int m_savedTextIndex = 0;
    // The song file whose failed usage record was reported; one report per file.
    QString m_usageFailureReported;
};
