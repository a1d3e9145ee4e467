#pragma once

#include <QtGlobal>

// The processor time a process has used, as the kernel counts it.
class ProcessCpu {
public:
    // User and system time of the process and all its threads, in
    // milliseconds; -1 when unknown (the process has gone).
    static double Ms(qint64 pid);
};
