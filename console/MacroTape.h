#pragma once

#include "console/ChangeListeners.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class CStopWatch;

// The macro buffer that recording fills and playback reads, with the
// stopwatch both time the events by, and the pause the song editor asks
// for while it saves. The buffer has slots from 0; a new recording starts
// again at slot 0 and leaves the slots above as they were, so what the
// macro file's last pair holds is the slot after "Pause".
class MacroTape {
public:
    MacroTape();
    ~MacroTape();
    MacroTape(const MacroTape&) = delete;
    MacroTape& operator=(const MacroTape&) = delete;

    // ------------------------------------------------ the entries
    // Every slot, also those above Count().
    const QStringList& Events() const { return m_events; }
    const QList<qint32>& Delays() const { return m_delays; }
    // The number of entries in use.
    int Count() const { return m_count; }
    QString Event(int slot) const { return m_events.value(slot); }
    qint32 Delay(int slot) const { return m_delays.value(slot); }
    // Puts text into the next slot with the milliseconds since the entry
    // before, and restarts the stopwatch.
    void Record(const QString& text);
    // A new recording, or a saved one: the next entry goes into slot 0.
    void Rewind();
    // A macro file's entries, all in use, for playback.
    void Load(const QStringList& events, const QList<qint32>& delays);
    // Every slot goes.
    void Clear();

    // ------------------------------------------------ the stopwatch
    // Made on first use.
    CStopWatch& Stopwatch();
    bool HasStopwatch() const { return m_stopwatch != nullptr; }
    void RestartStopwatch();
    // Moves the stopwatch's start ms earlier (later when negative), so a
    // waiting playback plays its next event that much sooner.
    void NudgeStopwatch(int ms);

    // ------------------------------------------------ the pause
    // Asked for by the song editor while it saves; the playback stands
    // still at its next entry and marks itself paused.
    bool PauseRequested() const { return m_pauseRequested; }
    void RequestPause(bool pause);
    bool Paused() const { return m_paused; }
    void SetPaused(bool paused);

    // Listeners hear of each change: an entry, the stopwatch moved, the
    // pause asked for or reached.
    void Watch(std::function<void()> listener) { m_listeners.Add(std::move(listener)); }

private:
    QStringList m_events;
    QList<qint32> m_delays;
    int m_count = 0;
    std::unique_ptr<CStopWatch> m_stopwatch;
    bool m_pauseRequested = false;
    bool m_paused = false;
    ChangeListeners<> m_listeners;
};
