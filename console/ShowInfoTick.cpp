/*
 * Holds one ticked entry and passes it to the listeners; TickValue turns a field's text into an
 * entry number and goes through Tick, so range check and notification sit in one place.
 */
#include "console/ShowInfoTick.h"

#include "console/CurrentSong.h"

#include <utility>

bool ShowInfoTick::NoneTicked() const {
    static const int none = CurrentSong::ShowInfoEntry(QStringLiteral("None"));
    return m_entry == none;
}

// With 25 entries, 24 is kept while 25 and -1 both become NoEntry. The entry is stored before the
// listeners run, so Entry() already gives them the new value.
void ShowInfoTick::Tick(int entry) {
    static const int entries = int(CurrentSong::ShowInfoEntryNames().size());
    m_entry = entry >= 0 && entry < entries ? entry : NoEntry;
    m_listeners.Notify(m_entry);
}

void ShowInfoTick::TickValue(const QString& showInfoOn) {
    Tick(CurrentSong::ShowInfoEntry(showInfoOn));
}

void ShowInfoTick::Watch(Listener listener) {
    m_listeners.Add(std::move(listener));
}
