#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <sys/stat.h>

// Puts at path what a name from outside may turn out to be instead of a
// file the program can read: "fifo" (a FIFO no program writes to), "folder",
// "device" (a link to /dev/null) or "large" (a file of size bytes, holes
// only, which take no room). False when it could not be made.
inline bool MakeUnusableFile(const QString& kind, const QString& path, qint64 size = 0) {
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("device"))
        return QFile::link(QStringLiteral("/dev/null"), path);
    QFile file(path);
    return kind == QLatin1String("large") && file.open(QIODevice::WriteOnly) && file.resize(size);
}
