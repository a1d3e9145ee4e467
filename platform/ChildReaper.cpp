#include "platform/ChildReaper.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <set>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
struct Children {
    std::set<qint64> groups;
    std::set<qint64> qtPids;
    bool reaper = false;
};

Children& Known() {
    static Children children;
    return children;
}

// The program's own children as the kernel lists them, each thread's (an
// orphan is handed to any thread of the reaper).
std::set<qint64> DirectChildren() {
    std::set<qint64> pids;
    const QString tasks = QStringLiteral("/proc/self/task");
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(tasks + QLatin1Char('/') + task + QStringLiteral("/children"));
        if (!list.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& pid : list.read(1 << 16).split(' '))
            if (const qint64 number = pid.trimmed().toLongLong(); number > 0)
                pids.insert(number);
    }
    return pids;
}

// An orphan taken in: the program's child that Qt did not start, outside
// the program's own process group (every program it starts has a group of
// its own; a library's helper in the program's group, as GStreamer's plugin
// scanner, is that library's to reap).
std::set<qint64> Orphans() {
    std::set<qint64> orphans;
    const pid_t own = ::getpgrp();
    for (const qint64 pid : DirectChildren())
        if (!Known().qtPids.count(pid) && ::getpgid(pid_t(pid)) != own)
            orphans.insert(pid);
    return orphans;
}

// Never the program's own group, whatever an orphan's says.
void KillGroup(qint64 group, int signal) {
    if (group > 0 && group != qint64(::getpgrp()))
        ::kill(-pid_t(group), signal);
}

// Whether a process of the group runs: one that has ended and waits to be
// reaped (by Qt, or by nobody yet) does not.
bool LiveMember(qint64 group) {
    if (group <= 0 || ::kill(-pid_t(group), 0) != 0)
        return false;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        name.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/") + name + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // After the command's name (which may hold spaces and parentheses):
        // the state, the parent and the group.
        const QByteArray line = stat.read(512);
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields.at(2).toLongLong() == group && fields.at(0) != "Z" &&
            fields.at(0) != "X")
            return true;
    }
    return false;
}
} // namespace

void ChildReaper::BecomeReaper() {
    Known().reaper = ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) == 0;
}

bool ChildReaper::IsReaper() {
    return Known().reaper;
}

void ChildReaper::NoteGroup(qint64 group) {
    if (group > 0)
        Known().groups.insert(group);
}

void ChildReaper::ForgetGroup(qint64 group) {
    Known().groups.erase(group);
}

void ChildReaper::ForkedByQt(qint64 pid) {
    if (pid > 0)
        Known().qtPids.insert(pid);
}

void ChildReaper::ReapedByQt(qint64 pid) {
    Known().qtPids.erase(pid);
}

void ChildReaper::ReapOrphans() {
    if (!Known().reaper)
        return;
    for (const qint64 pid : Orphans())
        ::waitpid(pid_t(pid), nullptr, WNOHANG);
}

bool ChildReaper::GroupRuns(qint64 group) {
    ReapOrphans();
    return LiveMember(group);
}

void ChildReaper::EndAll(int graceMs) {
    Children& known = Known();
    for (const qint64 group : known.groups)
        KillGroup(group, SIGTERM);
    // A zombie is over: the orphans that ended are reaped before each look.
    const auto anyLeft = [&] {
        ReapOrphans();
        for (auto group = known.groups.begin(); group != known.groups.end();)
            group = LiveMember(*group) ? std::next(group) : known.groups.erase(group);
        return !known.groups.empty() || (known.reaper && !Orphans().empty());
    };
    const QDeadlineTimer grace(graceMs);
    while (anyLeft() && !grace.hasExpired()) {
        if (known.reaper)
            for (const qint64 pid : Orphans())
                ::kill(pid_t(pid), SIGTERM);
        QThread::msleep(10);
    }
    const QDeadlineTimer end(graceMs);
    do {
        for (const qint64 group : known.groups)
            KillGroup(group, SIGKILL);
        // An orphan is ended with its group, and whatever it started with it.
        if (known.reaper) {
            for (const qint64 pid : Orphans()) {
                KillGroup(::getpgid(pid_t(pid)), SIGKILL);
                ::kill(pid_t(pid), SIGKILL);
            }
        }
        if (!anyLeft())
            break;
        QThread::msleep(10);
    } while (!end.hasExpired());
}
