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
    Changed();
}

void MacroTape::Rewind() {
    m_count = 0;
    Changed();
}

void MacroTape::Load(const QStringList& events, const QList<qint32>& delays) {
    m_events = events;
    m_delays = delays;
    m_count = int(events.size());
    Changed();
}

void MacroTape::Clear() {
    m_events.clear();
    m_delays.clear();
    m_count = 0;
    Changed();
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
    Changed();
}

void MacroTape::NudgeStopwatch(int ms) {
    Stopwatch().AdjustStartTime(ms);
    Changed();
}

void MacroTape::RequestPause(bool pause) {
    m_pauseRequested = pause;
    Changed();
}

void MacroTape::SetPaused(bool paused) {
    m_paused = paused;
    Changed();
}

void MacroTape::Watch(std::function<void()> listener) {
    m_listeners.push_back(std::move(listener));
}

void MacroTape::Changed() {
    for (std::size_t i = 0; i < m_listeners.size(); ++i)
        m_listeners[i]();
}
