#include "platform/TerminationSignal.h"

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

void SetAction(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void RestoreDefault() {
    SetAction(SIGTERM, SIG_DFL);
}

// The grace period is over and the program still runs: SIGTERM's own action
// ends it now.
extern "C" void OnGraceOver(int) {
    RestoreDefault();
    ::kill(::getpid(), SIGTERM);
}

extern "C" void OnTerm(int) {
    const int saved = errno;
    const char byte = 't';
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    RestoreDefault();
    // The event loop may never come to the byte: a timer of the system's,
    // which needs no thread of the program, ends it after the grace period.
    SetAction(SIGALRM, OnGraceOver);
    ::alarm(TerminationSignal::GraceSeconds);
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

} // namespace

bool TerminationSignal::Watch(std::function<void()> onTerm) {
    Stop();
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        qWarning("Canticorama: SIGTERM cannot be watched (%s); it ends the program at once.",
                 std::strerror(errno));
        return false;
    }
    Watcher& watcher = TheWatcher();
    watcher.onTerm = std::move(onTerm);
    watcher.notifier = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
    QObject::connect(watcher.notifier.get(), &QSocketNotifier::activated, [] {
        char bytes[16];
        while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
        }
        if (TheWatcher().onTerm)
            TheWatcher().onTerm();
    });
    struct sigaction action {};
    action.sa_handler = OnTerm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (sigaction(SIGTERM, &action, nullptr) != 0) {
        qWarning("Canticorama: SIGTERM cannot be watched (%s); it ends the program at once.",
                 std::strerror(errno));
        Stop();
        return false;
    }
    return true;
}

void TerminationSignal::Stop() {
    ::alarm(0);
    SetAction(SIGALRM, SIG_DFL);
    RestoreDefault();
    Watcher& watcher = TheWatcher();
    watcher.notifier.reset();
    watcher.onTerm = nullptr;
    ClosePipe();
}
