#include "platform/Pacer.h"

#include "platform/ProgramEnd.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

namespace {
QEventLoop::ProcessEventsFlags WhatRuns(bool programHeld) {
    if (!programHeld)
        return QEventLoop::AllEvents;
    return QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers |
           QEventLoop::ExcludeSocketNotifiers;
}
} // namespace

void Pacer::Sleep(int ms, bool programHeld) {
    if (ProgramEnd::Requested())
        return;
    if (ms <= 0) {
        DoEvents(programHeld);
        return;
    }
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    const auto flags = WhatRuns(programHeld);
    // The end noted by a signal's handler is seen here even while the
    // program is held, its signal not yet heard.
    while (!deadline.hasExpired() && !ProgramEnd::Requested()) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(flags, int(deadline.remainingTime()));
        const qint64 left = deadline.remainingTime();
        if (left > 0)
            QThread::msleep(1); // short naps keep the pause close to its length
    }
}

void Pacer::DoEvents(bool programHeld) {
    if (!QCoreApplication::instance() || ProgramEnd::Requested())
        return;
    QCoreApplication::processEvents(WhatRuns(programHeld));
}
