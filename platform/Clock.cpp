/*
 * Gives local time, and milliseconds counted from the first call to the counter.
 */
#include "platform/Clock.h"

#include <QElapsedTimer>

QDateTime Clock::Now() {
    return QDateTime::currentDateTime();
}

qint64 Clock::Milliseconds() {
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}
