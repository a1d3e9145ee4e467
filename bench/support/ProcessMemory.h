#pragma once

#include <QtGlobal>

// What a process holds in memory, as the kernel counts it.
class ProcessMemory {
public:
    // The proportional set size of the process (0: this one), in KiB; -1
    // when unknown.
    static qint64 PssKiB(qint64 pid = 0);
    // The proportional set size of this process and of every process it
    // started (the companions beside the program among them), in KiB.
    static qint64 FamilyPssKiB();
    // The resident set size of this process in KiB; -1 when unknown.
    static qint64 ResidentKiB();
};
