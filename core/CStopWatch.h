#pragma once

#include <QtGlobal>

// A millisecond stopwatch on the clock service's steady counter: macro
// recording measures the pause before each event with it, and playback waits
// until it reaches the next event's delay. Started when made.
class CStopWatch {
public:
    CStopWatch();
    // Starts again from now.
    void Reset();
    // Milliseconds since the start.
    qint64 Elapsed() const;
    // Moves the start Value milliseconds earlier, so Elapsed grows by Value
    // (a negative Value makes the next event of a playback come later).
    void AdjustStartTime(int Value);

private:
    qint64 m_start = 0;
};
