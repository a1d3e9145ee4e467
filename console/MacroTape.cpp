#include "console/MacroTape.h"

#include "core/CStopWatch.h"

MacroTape::MacroTape() = default;
MacroTape::~MacroTape() = default;

void MacroTape::Record(const QString& text) {
    const qint64 elapsed = Stopwatch().Elapsed();
    const qint32 delay = qint32(qBound(qint64(0), elapsed, qint64(INT32_MAX)));
    while (m_events.size() <= m_count)
        m_events << QString();
    while (m_delays.size() <= m_count)
        m_delays << 0;
    m_events[m_count] = text;
    m_delays[m_count] = delay;
    m_stopwatch->Reset();
    ++m_count;
    m_listeners.Notify();
}

void MacroTape::Rewind() {
    m_count = 0;
    m_listeners.Notify();
}

void MacroTape::Load(const QStringList& events, const QList<qint32>& delays) {
    m_events = events;
    m_delays = delays;
    m_count = int(events.size());
    m_listeners.Notify();
}

void MacroTape::Clear() {
    m_events.clear();
    m_delays.clear();
    m_count = 0;
    m_listeners.Notify();
}

CStopWatch& MacroTape::Stopwatch() {
    if (!m_stopwatch)
        m_stopwatch = std::make_unique<CStopWatch>();
    return *m_stopwatch;
}

void MacroTape::RestartStopwatch() {
    if (m_stopwatch)
        m_stopwatch->Reset();
    else
        m_stopwatch = std::make_unique<CStopWatch>();
    m_listeners.Notify();
}

void MacroTape::NudgeStopwatch(int ms) {
    Stopwatch().AdjustStartTime(ms);
    m_listeners.Notify();
}

void MacroTape::RequestPause(bool pause) {
    m_pauseRequested = pause;
    m_listeners.Notify();
}

void MacroTape::SetPaused(bool paused) {
    m_paused = paused;
    m_listeners.Notify();
}
