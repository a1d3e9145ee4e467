#pragma once

#include "tests/support/Waits.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

// A shell script standing in for a companion program: body after the
// "#!/bin/sh" line; the script at path, executable. Empty when it could not
// be written.
inline QString WriteStandIn(const QString& path, const QByteArray& body) {
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\n" + body) < 0)
        return {};
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// The process id a stand-in wrote to path ("echo $$ > ..."), once it has.
inline qint64 IdWrittenTo(const QString& path) {
    QFile file(path);
    if (!QTest::qWaitFor([&file] { return file.exists() && file.size() > 0; }, EventTimeoutMs) ||
        !file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().trimmed().toLongLong();
}

// Whether the process has gone (and been reaped).
inline bool ProcessGone(qint64 pid) {
    return pid > 0 && !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// Whether no process of the process group is left running (one ended and
// not yet reaped has gone).
inline bool GroupGone(qint64 group) {
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (entry.toLongLong() <= 0 || !stat.open(QIODevice::ReadOnly))
            continue;
        // After the command's name: the state, the parent, the group.
        const QByteArray line = stat.read(512);
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields.at(0) != "Z" && fields.at(2).toLongLong() == group)
            return false;
    }
    return true;
}
