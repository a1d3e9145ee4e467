#pragma once

#include "console/ChangeListeners.h"

#include <QString>
#include <functional>

// Which of the current song's 25 show-info entries is ticked (menu order,
// CurrentSong's ShowInfoEntryNames), or none: the choice the console's steps
// act on and the "Current song" menu draws. A song taken as the current one
// ticks the entry of its field, a click the entry clicked; a song that goes
// leaves the tick as it stood. Listeners hear of every ticking, the same
// entry again too, since a click in the menu has toggled the entry itself
// before the console hears of it.
class ShowInfoTick {
public:
    using Listener = std::function<void(int entry)>;
    static constexpr int NoEntry = -1;

    // The ticked entry; NoEntry for none.
    int Entry() const { return m_entry; }
    // "None": the song's title, author and copyright lines show on no part.
    bool NoneTicked() const;
    // Ticks that entry alone; NoEntry, or a number outside the menu, ticks
    // none.
    void Tick(int entry);
    // Ticks the entry of a show-info field's value (an empty one is
    // "First"); a value no entry names ticks none.
    void TickValue(const QString& showInfoOn);
    void Watch(Listener listener);

private:
    int m_entry = NoEntry;
    ChangeListeners<int> m_listeners;
};
