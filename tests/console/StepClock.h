#pragma once

#include "platform/Clock.h"
#include "platform/Services.h"

// A millisecond counter the test moves on by hand, put in for as long as it
// lives.
class StepClock : public Clock {
public:
    StepClock() { Services::SetClock(this); }
    ~StepClock() override { Services::SetClock(nullptr); }
    StepClock(const StepClock&) = delete;
    StepClock& operator=(const StepClock&) = delete;
    qint64 Milliseconds() override { return ms; }
    qint64 ms = 1'000'000;
};
