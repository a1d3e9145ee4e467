/*
 * Takes memory figures in KiB from the text files Linux keeps under /proc. The family total walks
 * the process tree breadth first from this process, then adds up the single-process figure for
 * each member found. Nothing is kept between calls, so a process that starts or ends during the
 * walk may be left out.
 */
#include "bench/support/ProcessMemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <algorithm>

#include <unistd.h>

qint64 ProcessMemory::PssKiB(qint64 pid) {
    QFile file(pid ? QStringLiteral("/proc/%1/smaps_rollup").arg(pid)
                   : QStringLiteral("/proc/self/smaps_rollup"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The colon keeps out longer names such as "Pss_Anon:". From "Pss:   1234 kB" the cut and trim
    // leave "1234 kB", of which the first word counts.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

qint64 ProcessMemory::FamilyPssKiB() {
    QList<qint64> family{QCoreApplication::applicationPid()};
    // Children are found by their parent in /proc, generation after
    // generation.
    for (qsizetype i = 0; i < family.size(); ++i) {
        const auto entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
        for (const QString& entry : entries) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            // Skipping the ids already listed keeps the list free of duplicates, so no process is
            // added twice.
            if (!number || family.contains(pid))
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            // After the name in brackets: state, then the parent's id.
            const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (rest.value(1).toLongLong() == family[i])
                family << pid;
        }
    }
    qint64 total = 0;
    // A process that ended since the walk gives -1, which counts as 0 here.
    for (qint64 pid : family)
        total += std::max<qint64>(0, PssKiB(pid == family[0] ? 0 : pid));
    return total;
}

// The second field of statm counts the resident pages.
qint64 ProcessMemory::ResidentKiB() {
    QFile file(QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const qint64 pages = file.readAll().simplified().split(' ').value(1).toLongLong(&ok);
    // With pages of 4096 bytes, 300 pages make 300 * 4 = 1200 KiB.
    return ok ? pages * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}
