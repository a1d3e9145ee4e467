#pragma once

#include <QDateTime>

// The time of day and a millisecond counter. Tests replace it to step time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime Now();
    // Milliseconds on a steady counter; only differences mean anything.
    virtual qint64 Milliseconds();
};
