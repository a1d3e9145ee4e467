#pragma once

#include "tests/support/Waits.h"

#include <QByteArray>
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
