#include "platform/Pacer.h"

#include "platform/HeldInput.h"
#include "platform/ProgramEnd.h"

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
// How long GatherInput lets the window system hand over what it still has: a
// key it read is delivered a turn later.
constexpr int SettleMs = 50;

// In a wait that leaves the projector alone, the keys that only blank it
// act at once: the operator's input is read meanwhile, and held.
// The window system's work and the operator's input (held, or taken by the
// window that answers), still no timer or socket of the program.
constexpr QEventLoop::ProcessEventsFlags WithInput =
    QEventLoop::X11ExcludeTimers | QEventLoop::ExcludeSocketNotifiers;

QEventLoop::ProcessEventsFlags WaitFlags() {
    return HeldInput::ProjectorKeysAtOnce() ? WithInput : WindowSystemOnly;
}
} // namespace

void Pacer::Sleep(int ms) {
    if (ProgramEnd::Requested())
        return;
    if (ms <= 0) {
        DoEvents();
        return;
    }
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    const HeldInput::Hold hold;
    // The end noted by a signal's handler is seen here even while the
    // program is held, its signal not yet heard.
    while (!deadline.hasExpired() && !ProgramEnd::Requested()) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(WaitFlags(), int(deadline.remainingTime()));
        const qint64 left = deadline.remainingTime();
        if (left > 0)
            QThread::msleep(1); // short naps keep the pause close to its length
    }
}

void Pacer::DoEvents() {
    if (!QCoreApplication::instance() || ProgramEnd::Requested())
        return;
    const HeldInput::Hold hold;
    QCoreApplication::processEvents(WaitFlags());
}

void Pacer::DoEventsFor(const QWidget* answering) {
    if (!QCoreApplication::instance() || ProgramEnd::Requested())
        return;
    const HeldInput::Hold hold(answering);
    QCoreApplication::processEvents(WithInput);
}

bool Pacer::WaitUntil(const std::function<bool()>& over, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!over()) {
        if (deadline.hasExpired() || ProgramEnd::Requested())
            return false;
        Sleep(int(qMin<qint64>(LookMs, qMax<qint64>(1, deadline.remainingTime()))));
    }
    return true;
}

void Pacer::DropInput() {
    if (!QCoreApplication::instance())
        return;
    const HeldInput::Hold hold;
    GatherInput();
    HeldInput::DropKept();
}

void Pacer::GatherInput() {
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::sendPostedEvents();
    // The keys a wait passed over are parked by the window system's
    // connection, which hands them on only when woken: by the next thing
    // the X server sends, which may come once the wait is over (the help
    // window showing), and the key with it, straight to its window.
    HeldInput::WakeWindowSystem();
    // Until the window system has nothing more: a key it reads in one turn
    // reaches the windows in the next.
    QCoreApplication::processEvents(WithInput, SettleMs);
}
