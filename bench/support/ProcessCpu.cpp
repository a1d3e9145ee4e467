#include "bench/support/ProcessCpu.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <unistd.h>

double ProcessCpu::Ms(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The command name in parentheses may hold blanks: the fields are
    // counted from the last ")".
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    if (end < 0)
        return -1;
    const QList<QByteArray> fields = line.mid(end + 2).split(' ');
    // Fields 14 and 15 of the file (utime, stime), after the pid and name.
    constexpr int utime = 14 - 3, stime = 15 - 3;
    if (fields.size() <= stime)
        return -1;
    const double ticks = fields[utime].toDouble() + fields[stime].toDouble();
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}
