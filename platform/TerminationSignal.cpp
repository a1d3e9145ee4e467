#include "platform/TerminationSignal.h"

#include "platform/HeldInput.h"

#include "platform/ProgramEnd.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler may only write to a descriptor; the event loop reads the
// other end.
int signalPipe[2] = {-1, -1};
// The first of the signals that came, which the grace period's end raises
// again; 0 while none came.
volatile sig_atomic_t firstSignal = 0;

extern "C" void OnTerm(int signal);

void SetAction(int signal, void (*handler)(int), int flags = 0) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal, &action, nullptr);
}

void RestoreDefaults() {
    SetAction(SIGTERM, SIG_DFL);
    struct sigaction now {};
    if (sigaction(SIGINT, nullptr, &now) == 0 && now.sa_handler == OnTerm)
        SetAction(SIGINT, SIG_DFL);
}

// The grace period is over and the program still runs: the signal's own
// action ends it now.
extern "C" void OnGraceOver(int) {
    const int signal = firstSignal ? int(firstSignal) : SIGTERM;
    RestoreDefaults();
    ::kill(::getpid(), signal);
}

extern "C" void OnTerm(int signal) {
    const int saved = errno;
    ProgramEnd::NoteFromSignal();
    const char byte = 't';
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    // The next one of this kind ends the program at once.
    SetAction(signal, SIG_DFL);
    if (!firstSignal) {
        firstSignal = signal;
        // The event loop may never come to the byte: a timer of the
        // system's, which needs no thread of the program, ends it after
        // the grace period.
        SetAction(SIGALRM, OnGraceOver);
        ::alarm(TerminationSignal::GraceSeconds);
    }
    errno = saved;
}

struct Watcher {
    std::unique_ptr<QSocketNotifier> notifier;
    std::function<void()> onTerm;
};

Watcher& TheWatcher() {
    static Watcher watcher;
    return watcher;
}

void ClosePipe() {
    for (int& fd : signalPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

bool CannotWatch() {
    qWarning("Canticorama: SIGTERM and SIGINT cannot be watched (%s); they end the program at "
             "once.",
             std::strerror(errno));
    TerminationSignal::Stop();
    return false;
}

} // namespace

bool TerminationSignal::Install() {
    if (signalPipe[0] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return CannotWatch();
    firstSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnTerm;
    sigemptyset(&action.sa_mask);
    // Neither handler runs inside the other.
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGINT);
    action.sa_flags = SA_RESTART;
    if (sigaction(SIGTERM, &action, nullptr) != 0)
        return CannotWatch();
    // A program started in the background by a shell ignores SIGINT, meant
    // for the terminal's foreground job: it goes on ignoring it.
    struct sigaction before {};
    if (sigaction(SIGINT, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
        return true;
    if (sigaction(SIGINT, &action, nullptr) != 0)
        return CannotWatch();
    return true;
}

bool TerminationSignal::Watch(std::function<void()> onTerm) {
    if (!Install())
        return false;
    Watcher& watcher = TheWatcher();
    watcher.onTerm = std::move(onTerm);
    // A byte written before the notifier was made is still there: the
    // notifier reports it at the event loop's first look.
    watcher.notifier = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
    // Heard inside a wait and under a box opened there as well: the end
    // closes them itself, and a box that waits for an answer nobody gives
    // still ends.
    HeldInput::SpeaksInWaits(watcher.notifier.get());
    QObject::connect(watcher.notifier.get(), &QSocketNotifier::activated, [] {
        char bytes[16];
        while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
        }
        if (TheWatcher().onTerm)
            TheWatcher().onTerm();
    });
    return true;
}

void TerminationSignal::Stop() {
    ::alarm(0);
    SetAction(SIGALRM, SIG_DFL);
    RestoreDefaults();
    firstSignal = 0;
    Watcher& watcher = TheWatcher();
    watcher.notifier.reset();
    watcher.onTerm = nullptr;
    ClosePipe();
}
