/*
 * Keeps two due times, the next flash and the end, and no timer of its own. Start sets both,
 * Advance works off what is due, and NextDue gives the nearer one.
 */
#include "projector/MessageLine.h"

#include <algorithm>

void MessageLine::Start(qint64 now, int durationSeconds) {
    m_active = true;
    m_visible = true;
    m_nextFlash = now + ShownMs;
    m_end = now + qint64(durationSeconds) * 1000;
}

void MessageLine::End() {
    m_active = false;
    m_visible = false;
}

void MessageLine::Advance(qint64 now, bool doingTransition) {
    while (m_active) {
        // The end wins a tie: a line due to go is not flashed once more.
        if (m_end <= now && m_end <= m_nextFlash) {
            End();
            return;
        }
        if (m_nextFlash > now)
            return;
        if (!doingTransition)
            m_visible = !m_visible;
        // Counted from the due time, not from now, so late ticks add no drift: started at 0, it
        // flips at 1100, 1700 and 2800.
        m_nextFlash += m_visible ? ShownMs : HiddenMs;
    }
}

std::optional<qint64> MessageLine::NextDue() const {
    if (!m_active)
        return std::nullopt;
    return std::min(m_nextFlash, m_end);
}
