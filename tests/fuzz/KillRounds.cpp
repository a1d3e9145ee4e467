/*
 * Forks a child for each save loop and each check, kills the loop at a drawn moment and takes the
 * check's exit code as the round's verdict. Drive returns in two kinds of process: in a child with
 * the mode to go on in, in the driving process with no mode and the outcome in *exitCode. Rounds
 * run one after another on the files the last one left, and the first failure ends them.
 */
#include "tests/fuzz/KillRounds.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A fork copies only the thread that calls it: a lock another thread held
// would stay held in the child for ever.
bool IsSingleThreaded() {
    return QDir(QStringLiteral("/proc/self/task"))
               .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
               .size() == 1;
}

// The child of a fork, or -1 when there is none. A child dies with the
// driving process, so that a loop never outlives a test that failed.
pid_t ForkChild() {
    // Output still buffered would be copied into the child and printed by both processes.
    std::fflush(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal covers only a parent that dies after prctl. One that died before it
        // shows as a changed parent id, so the child ends itself.
        if (getppid() != parent)
            _exit(1);
    }
    return pid;
}

// Whether the child has ended, with its status in *status.
bool HasEnded(pid_t pid, int* status) {
    // WNOHANG makes waitpid return 0 while the child runs. A true result has also reaped it, so
    // the status can be had only once.
    return waitpid(pid, status, WNOHANG) == pid;
}

QString Ending(int status) {
    if (WIFEXITED(status))
        return QStringLiteral("exit code %1").arg(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return QStringLiteral("signal %1").arg(WTERMSIG(status));
    return QStringLiteral("status %1").arg(status);
}

int KillRoundFailure(const QString& why) {
    std::fprintf(stderr, "%s\n", qPrintable(why));
    return 1;
}

} // namespace

std::optional<QString> KillRounds::Drive(const QString& savingMark, int kills, quint32 seed,
                                         int* exitCode) {
    using namespace std::chrono_literals;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delays(0, 999);
    *exitCode = 0;
    if (!IsSingleThreaded()) {
        *exitCode = KillRoundFailure(QStringLiteral("The start-up left threads running: no fork"));
        return std::nullopt;
    }
    for (int round = 1; round <= kills; ++round) {
        // The last loop's mark would end the wait below before the new loop has saved anything.
        QFile::remove(savingMark);
        const pid_t loop = ForkChild();
        if (loop == 0)
            return QStringLiteral("run");
        if (loop < 0) {
            *exitCode = KillRoundFailure(QStringLiteral("Can't start the save loop"));
            return std::nullopt;
        }
        // Kill saves, not the loop's start: wait for its mark first.
        int status = 0;
        const auto limit = std::chrono::steady_clock::now() + 120s;
        while (!QFile::exists(savingMark)) {
            const bool ended = HasEnded(loop, &status);
            if (ended || std::chrono::steady_clock::now() > limit) {
                kill(loop, SIGKILL);
                *exitCode = KillRoundFailure(
                    QStringLiteral("kill %1: the save loop never started saving (%2)")
                        .arg(round)
                        .arg(ended ? Ending(status) : QStringLiteral("no mark in two minutes")));
                return std::nullopt;
            }
            std::this_thread::sleep_for(5ms);
        }
        const int delay = delays(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        // The loop must run until it is killed, so even exit code 0 fails the round.
        if (HasEnded(loop, &status)) {
            *exitCode = KillRoundFailure(
                QStringLiteral("kill %1: the save loop ended before it was killed (%2)")
                    .arg(round)
                    .arg(Ending(status)));
            return std::nullopt;
        }
        kill(loop, SIGKILL);
        // Blocks until the killed loop is gone, so that the check never reads files still being
        // written.
        waitpid(loop, &status, 0);

        const pid_t check = ForkChild();
        if (check == 0)
            return QStringLiteral("check");
        // The order matters: waitpid fills the status first, and WEXITSTATUS means something only
        // after WIFEXITED.
        if (check < 0 || waitpid(check, &status, 0) != check || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            *exitCode = KillRoundFailure(
                QStringLiteral("kill %1, %2 ms into the saves: the check failed (%3)")
                    .arg(round)
                    .arg(delay)
                    .arg(check < 0 ? QStringLiteral("not started") : Ending(status)));
            return std::nullopt;
        }
    }
    return std::nullopt;
}
