#pragma once

#include "songs/ListedSongs.h"

#include <QString>
#include <QStringList>
#include <functional>

class MergeView;

// The merge window's steps and state, apart from the window: loading both
// lists (GetReady), the song view of a clicked entry, the merge behind
// "Merge!" with its messages, and the end of the program (ExitMerge). The
// record IDs beside the lists, hidden list boxes once, are members here.
class MergeController {
public:
    MergeController(MergeView& view, const QString& source, const QString& destination);

    QString SourceSongFileName;
    QString DestinationSongFileName;
    // Every song of each file: the record ID of each entry, as text, the
    // window's lists in step with their first MaxListed.
    QStringList lstSourceRecordID;
    QStringList lstDestRecordID;
    QStringList SourceTitles;
    // As many songs as a song list shows; the merge takes every song of the
    // source that is ticked, the unlisted ones as Select All and Clear All
    // left them.
    int MaxListed = ListedSongs::MaxSongs;
    bool UnlistedTicked = false;

    void GetReady();
    // The song view of the entry clicked in either list.
    void ShowSourceSong(int row);
    void ShowDestinationSong(int row);
    void Merge();
    // Select All and Clear All: the songs not listed too.
    void TickUnlisted(bool ticked) { UnlistedTicked = ticked; }
    // Ends the program: the window closes and the event loop ends; a caller
    // returns at once after it.
    void ExitMerge();
    bool Ended() const { return m_ended; }
    // What ending does beyond the flag (the window closes, the loop ends).
    std::function<void()> OnExit;

private:
    MergeView& m_view;
    bool m_ended = false;
};
