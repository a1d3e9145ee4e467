#pragma once

#include <QtGlobal>
#include <optional>

// The timing of the projector's message line: once up it shows for 1100 ms
// and hides for 600 ms, over and over, until its duration runs out. A flash
// that falls while a stepwise transition runs leaves the line as it is (the
// transition has hidden it) and the next one brings it back. Times are the
// clock's milliseconds; the window's timer calls Advance when a tick is due.
class MessageLine {
public:
    static constexpr int ShownMs = 1100;
    static constexpr int HiddenMs = 600;

    // Puts the line up for the given number of seconds; a line already up is
    // started afresh.
    void Start(qint64 now, int durationSeconds);
    // Takes the line down and stops both timings.
    void End();
    // Runs every flash and the end that are due by now, in time order.
    void Advance(qint64 now, bool doingTransition);

    bool Active() const { return m_active; }
    bool Visible() const { return m_visible; }
    // A transition hides the line when it starts.
    void SetVisible(bool visible) { m_visible = visible; }
    // When the next flash or the end is due; nothing while the line is down.
    std::optional<qint64> NextDue() const;

private:
    bool m_active = false;
    bool m_visible = false;
    qint64 m_nextFlash = 0;
    qint64 m_end = 0;
};
