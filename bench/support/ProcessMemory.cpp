#include "bench/support/ProcessMemory.h"

#include <QFile>
#include <QList>
#include <QString>

#include <unistd.h>

qint64 ProcessMemory::PssKiB(qint64 pid) {
    QFile file(pid ? QStringLiteral("/proc/%1/smaps_rollup").arg(pid)
                   : QStringLiteral("/proc/self/smaps_rollup"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The second field of statm counts the resident pages.
qint64 ProcessMemory::ResidentKiB() {
    QFile file(QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const qint64 pages = file.readAll().simplified().split(' ').value(1).toLongLong(&ok);
    return ok ? pages * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}
