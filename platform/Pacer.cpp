#include "platform/Pacer.h"

#include "platform/HeldInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

namespace {
// The window system's own work; what the operator typed stays queued in it
// and comes, in order, after the step.
constexpr QEventLoop::ProcessEventsFlags WindowSystemOnly = QEventLoop::ExcludeUserInputEvents |
                                                            QEventLoop::X11ExcludeTimers |
                                                            QEventLoop::ExcludeSocketNotifiers;
// How often WaitUntil looks.
constexpr int LookMs = 10;
} // namespace

void Pacer::Sleep(int ms) {
    if (ms <= 0) {
        DoEvents();
        return;
    }
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    const HeldInput::Hold hold;
    while (!deadline.hasExpired()) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(WindowSystemOnly, int(deadline.remainingTime()));
        const qint64 left = deadline.remainingTime();
        if (left > 0)
            QThread::msleep(1); // short naps keep the pause close to its length
    }
}

void Pacer::DoEvents() {
    if (!QCoreApplication::instance())
        return;
    const HeldInput::Hold hold;
    QCoreApplication::processEvents(WindowSystemOnly);
}

void Pacer::DoEventsFor(const QWidget* answering) {
    if (!QCoreApplication::instance())
        return;
    const HeldInput::Hold hold(answering);
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers |
                                    QEventLoop::ExcludeSocketNotifiers);
}

bool Pacer::WaitUntil(const std::function<bool()>& over, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!over()) {
        if (deadline.hasExpired())
            return false;
        Sleep(int(qMin<qint64>(LookMs, qMax<qint64>(1, deadline.remainingTime()))));
    }
    return true;
}

void Pacer::DropInput() {
    if (!QCoreApplication::instance())
        return;
    const HeldInput::Hold hold;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers |
                                    QEventLoop::ExcludeSocketNotifiers);
    HeldInput::DropKept();
}
