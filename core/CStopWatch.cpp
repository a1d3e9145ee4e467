/*
 * Keeps only a start reading and works out the elapsed milliseconds from the clock service at each
 * call.
 */
#include "core/CStopWatch.h"

#include "platform/Clock.h"
#include "platform/Services.h"

CStopWatch::CStopWatch() {
    Reset();
}

void CStopWatch::Reset() {
    m_start = Services::clock().Milliseconds();
}

qint64 CStopWatch::Elapsed() const {
    return Services::clock().Milliseconds() - m_start;
}

void CStopWatch::AdjustStartTime(int Value) {
    // With 500 ms elapsed, a Value of 200 makes Elapsed give 700.
    m_start -= Value;
}
