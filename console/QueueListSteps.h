#pragma once

#include <QString>

class ConsoleView;
class LiveConsole;
class clsQue;

// The live console's queue list: opening a queue file (asked for or handed
// over) with the checks that refuse it before anything changes, showing the
// queue model, opening its selected item, closing it. A song item opens
// through SongLoading, any other through QueueItemSteps.
class QueueListSteps {
public:
    explicit QueueListSteps(LiveConsole& console) : m_console(console) {}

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
    ConsoleView& View() const;
    void LoadQueueFile(const QString& path);
    // A queue file of more Bible verse items than the list has slots for:
    // said, and true.
    bool TooManyVerses(const QString& path);
    // False, with the model cleared, for a queue the list cannot show.
    bool ShowQueueList(clsQue& que);
    void OpenFirstQueueSong();

    LiveConsole& m_console;
};
