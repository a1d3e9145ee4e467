#pragma once

#include <QtGlobal>
#include <vector>

// The process ids of the program's companions (the clip player, the Flash
// player) while they run: their windows are the program's own, which the
// projector window leaves over it as it does the program's, where it comes
// back over another program's. CompanionProcess adds a companion as it
// starts and takes it off as it lets it go, before the process is reaped,
// so an id here never names a process the program did not start.
class RunningCompanions {
public:
    static void Add(qint64 pid);
    static void Remove(qint64 pid);
    static bool Holds(qint64 pid);
    static std::vector<qint64> Pids();
};
