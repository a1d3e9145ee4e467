#pragma once

#include "songs/SongRecord.h"

#include <QImage>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

class ConsoleData;
class ConsoleModes;
class ConsoleNotes;
class ConsoleQueueList;
class ConsoleSongList;
class ConsoleView;
class CurrentSongSteps;
class EngineSource;
class FlashClosing;
class MacroRecorder;
class ShowInfoTick;
class ShowingMarks;
class SongPosition;
class UsageTracking;

// The live console's steps with its song file: the song list and its
// categories, opening a song from the list, taking a song record as the
// current song (its setup, its parts, the notices), recording its use, and
// reading a song back after a single edit. They act on the controller's
// state and its view.
class SongLoading {
public:
    // showInfo: the show-info tick, which a song taken ticks and its setup
    // preview reads; song: the console's steps with its current song;
    // forecastPages names the likely next pages to the engine and
    // closeQueueList empties the queue list, both steps of helpers built on
    // this one.
    SongLoading(ConsoleView& view, ConsoleSongList& songList, const ConsoleQueueList& queue,
                ConsoleData& data1, SongPosition& position, ShowInfoTick& showInfo,
                const ConsoleModes& modes, ShowingMarks& marks, const UsageTracking& usage,
                MacroRecorder& recorder, FlashClosing& flash, ConsoleNotes& notes,
                CurrentSongSteps& song, const EngineSource& engines,
                std::function<void()> forecastPages, std::function<void()> closeQueueList)
        : m_view(view), m_songList(songList), m_queue(queue), m_data1(data1), m_position(position),
          m_showInfo(showInfo), m_modes(modes), m_marks(marks), m_usage(usage),
          m_recorder(recorder), m_flash(flash), m_notes(notes), m_song(song), m_engines(engines),
          m_forecastPages(std::move(forecastPages)), m_closeQueueList(std::move(closeQueueList)) {}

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
    // Shows the song as read for showing (SongRecord::CutForShowing) and
    // says once what of it is cut.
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
    // Names a category file that is there but could not be read as one.
    void TellCategoryFileUnread(const QString& path);
    // The mini view's picture kept while a song's setup preview covers it.
    const QImage& SavedForPreview() const { return m_savedForPreview; }

private:
    ConsoleView& View() const { return m_view; }
    void ApplySongSetup();
    void LoadSongSetupFile(const QString& path);
    void ShowMoreThanThreeNotices();
    // Says once a song file that the song list shows cut.
    void TellSongListCut();
    // Says once what of the song the console shows cut.
    void TellTextCut(const SongRecord& record);

    ConsoleView& m_view;
    ConsoleSongList& m_songList;
    const ConsoleQueueList& m_queue;
    ConsoleData& m_data1;
    SongPosition& m_position;
    ShowInfoTick& m_showInfo;
    const ConsoleModes& m_modes;
    ShowingMarks& m_marks;
    const UsageTracking& m_usage;
    MacroRecorder& m_recorder;
    FlashClosing& m_flash;
    ConsoleNotes& m_notes;
    CurrentSongSteps& m_song;
    const EngineSource& m_engines;
    std::function<void()> m_forecastPages;
    std::function<void()> m_closeQueueList;
    QImage m_savedForPreview;
    bool m_moreThanThreeShown = false;
    int m_savedTextIndex = 0;
    // The song file whose failed usage record was reported; one report per file.
    QString m_usageFailureReported;
    QSet<QString> m_cutTold;
    QSet<QString> m_listCutTold;
};
