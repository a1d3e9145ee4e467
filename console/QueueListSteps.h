#pragma once

#include <QString>

class ConsoleModes;
class ConsoleQueueList;
class ConsoleSongList;
class ConsoleView;
class CurrentSongSteps;
class EngineSource;
class FlashClosing;
class MacroRecorder;
class PagesAhead;
class QueueItemSteps;
class ShowingMarks;
class SongLoading;
class SongPosition;
class UsageTracking;
class clsQue;

// The live console's queue list: opening a queue file (asked for or handed
// over) with the checks that refuse it before anything changes, showing the
// queue model, opening its selected item, closing it. A song item opens
// through SongLoading, any other through QueueItemSteps.
class QueueListSteps {
public:
    // song: the console's steps with its current song, which a queue file
    // replaces.
    QueueListSteps(ConsoleView& view, ConsoleQueueList& queue, ConsoleSongList& songList,
                   SongPosition& position, const ConsoleModes& modes, const ShowingMarks& marks,
                   const UsageTracking& usage, MacroRecorder& recorder, FlashClosing& flash,
                   SongLoading& loading, QueueItemSteps& items, PagesAhead& pagesAhead,
                   CurrentSongSteps& song, const EngineSource& engines)
        : m_view(view), m_queue(queue), m_songList(songList), m_position(position), m_modes(modes),
          m_marks(marks), m_usage(usage), m_recorder(recorder), m_flash(flash), m_loading(loading),
          m_items(items), m_pagesAhead(pagesAhead), m_song(song), m_engines(engines) {}

    // "Open queue file...", refused while a macro is being recorded.
    void mnuLoadQueList_Click();
    // Opens a queue file in the console; "" asks for one.
    void OpenQueueFile(const QString& path);
    // Shows the queue model as it stands and opens its first song.
    void FillQueueList();
    void lstQueList_DBLClick();
    void mnuCloseQue_Click();
    void CloseQueueList();

private:
    ConsoleView& View() const { return m_view; }
    void LoadQueueFile(const QString& path);
    // A queue file of more Bible verse items than the list has slots for:
    // said, and true.
    bool TooManyVerses(const QString& path);
    // False, with the model cleared, for a queue the list cannot show.
    bool ShowQueueList(clsQue& que);
    void OpenFirstQueueSong();
    // Once a queue is open: its list has the focus, its first item current
    // unless one already is.
    void FocusQueueStart();

    ConsoleView& m_view;
    ConsoleQueueList& m_queue;
    ConsoleSongList& m_songList;
    SongPosition& m_position;
    const ConsoleModes& m_modes;
    const ShowingMarks& m_marks;
    const UsageTracking& m_usage;
    MacroRecorder& m_recorder;
    FlashClosing& m_flash;
    SongLoading& m_loading;
    QueueItemSteps& m_items;
    PagesAhead& m_pagesAhead;
    CurrentSongSteps& m_song;
    const EngineSource& m_engines;
};
