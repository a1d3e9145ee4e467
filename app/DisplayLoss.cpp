#include "app/DisplayLoss.h"

#include "platform/ProgramEnd.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

std::function<void()>& ShutDownStep() {
    static std::function<void()> step;
    return step;
}

std::function<bool()>& ShutDownBegun() {
    static std::function<bool()> begun;
    return begun;
}

QtMessageHandler& PreviousHandler() {
    static QtMessageHandler previous = nullptr;
    return previous;
}

std::atomic<bool> ExitArranged{false};
std::atomic<bool> Leaving{false};
// The code the process ends with: 0 when the program was already ending as
// asked (SIGTERM, Exit; its shut-down begun or its steps returning to it)
// when the display went, 1 when the display going ended
// it, as Qt's own exit does.
std::atomic<int> ExitCode{1};

[[noreturn]] void LeaveNow() {
    std::fflush(nullptr);
    ::_exit(ExitCode.load());
}

// Runs first of everything exit() runs (it was registered last): the
// program's shut-down where it can run, then the end, before any static
// destructor.
void LeaveOnExit() {
    if (Leaving.exchange(true))
        LeaveNow();
    QCoreApplication* app = QCoreApplication::instance();
    const bool mainThread = app && QThread::currentThread() == app->thread();
    const bool begun = ShutDownBegun() && ShutDownBegun()();
    // An end was asked for (SIGTERM, Exit) and its steps were returning.
    if (begun || ProgramEnd::Requested())
        ExitCode = 0;
    // The X platform's exit comes from inside its event processing, maybe
    // in a wait: the shut-down runs there, and nothing returns to the wait.
    if (!begun && mainThread && ShutDownStep())
        ShutDownStep()();
    LeaveNow();
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (PreviousHandler())
        PreviousHandler()(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
    if (!DisplayLoss::IsConnectionBroken(message.toUtf8().constData()))
        return;
    // The shut-down itself met the broken connection again: whatever it had
    // done is done, and the exit that follows must run no destructor.
    if (Leaving.load())
        LeaveNow();
    if (!ExitArranged.exchange(true))
        std::atexit(LeaveOnExit);
}

} // namespace

bool DisplayLoss::IsConnectionBroken(const char* message) {
    return message && std::strncmp(message, "The X11 connection broke", 24) == 0;
}

void DisplayLoss::Watch(std::function<void()> shutDown, std::function<bool()> begun) {
    ShutDownStep() = std::move(shutDown);
    ShutDownBegun() = std::move(begun);
    [[maybe_unused]] static const bool installed = [] {
        PreviousHandler() = qInstallMessageHandler(OnMessage);
        return true;
    }();
}
