#include "platform/RunningCompanions.h"

#include <QMutex>
#include <algorithm>

namespace {
// A companion lives on whichever thread made it, while the projector window
// asks on the main one.
QMutex& Guard() {
    static QMutex guard;
    return guard;
}
std::vector<qint64>& Running() {
    static std::vector<qint64> running;
    return running;
}
} // namespace

void RunningCompanions::Add(qint64 pid) {
    if (pid <= 0)
        return;
    const QMutexLocker lock(&Guard());
    if (std::find(Running().begin(), Running().end(), pid) == Running().end())
        Running().push_back(pid);
}

void RunningCompanions::Remove(qint64 pid) {
    const QMutexLocker lock(&Guard());
    std::erase(Running(), pid);
}

bool RunningCompanions::Holds(qint64 pid) {
    const QMutexLocker lock(&Guard());
    return pid > 0 && std::find(Running().begin(), Running().end(), pid) != Running().end();
}

std::vector<qint64> RunningCompanions::Pids() {
    const QMutexLocker lock(&Guard());
    return Running();
}
