#pragma once

#include <QtGlobal>

// What the program started outside itself, ended with it. Every program the
// program starts (a companion, a launched program) runs in a process group of
// its own, noted here while it may run; the program's end ends each group
// whole. A process that leaves its group (a companion's "setsid" child) is
// found all the same once the program is the reaper of its orphans
// (BecomeReaper): whatever its parent, it becomes the program's child when
// that parent ends, and is ended and reaped here. The children Qt started
// and waits for itself (ForkedByQt) are left for Qt to reap.
class ChildReaper {
public:
    // The program takes in the orphans of what it started (Linux's child
    // subreaper). Only the program itself does: a test process keeps
    // children of its own that are none of this.
    static void BecomeReaper();
    static bool IsReaper();
    // A group the program started, ended at its end; Forget once the group
    // has been ended otherwise.
    static void NoteGroup(qint64 group);
    static void ForgetGroup(qint64 group);
    // A child Qt started and reaps itself (a QProcess's): never reaped here.
    static void ForkedByQt(qint64 pid);
    static void ReapedByQt(qint64 pid);
    // Reaps the orphans that ended; never waits.
    static void ReapOrphans();
    // Whether anything of the group still runs (its ended orphans reaped
    // first: a zombie is no longer running).
    static bool GroupRuns(qint64 group);
    // The program's end: every noted group is asked to end (SIGTERM), given
    // up to graceMs, then killed; every orphan taken in is killed with its
    // group and reaped. Returns once nothing of it is left, or after
    // 2 * graceMs whatever is left.
    static void EndAll(int graceMs = 1000);
};
