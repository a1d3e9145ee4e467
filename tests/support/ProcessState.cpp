#include "tests/support/ProcessState.h"

#include <QFile>

bool ProcessRunning(const QString& pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid.isEmpty() || !stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ...": the name may hold blanks and brackets.
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) != "Z";
}

QString ProcessIdIn(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = f.readAll();
    // Written by "echo", so whole once it ends in a line end.
    if (!text.endsWith('\n'))
        return {};
    return QString::fromLatin1(text.trimmed());
}
