#include "platform/Pacer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

void Pacer::Sleep(int ms, bool userInputWaits) {
    if (ms <= 0) {
        DoEvents(userInputWaits);
        return;
    }
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    const auto flags =
        userInputWaits ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
    while (!deadline.hasExpired()) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(flags, int(deadline.remainingTime()));
        const qint64 left = deadline.remainingTime();
        if (left > 0)
            QThread::msleep(1); // short naps keep the pause close to its length
    }
}

void Pacer::DoEvents(bool userInputWaits) {
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::processEvents(userInputWaits ? QEventLoop::ExcludeUserInputEvents
                                                   : QEventLoop::AllEvents);
}
