#include "platform/FolderLeftovers.h"

#include "platform/AtomicFile.h"
#include "platform/OwnFiles.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

bool FolderLeftovers::IsLeftoverName(const QString& fileName) {
    return AtomicFile::IsTemporaryName(fileName);
}

QStringList FolderLeftovers::Clear(const QString& folder, const QDateTime& before) {
    QStringList removed;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (!IsLeftoverName(entry.fileName()) || entry.isSymLink() || !entry.isFile() ||
            entry.ownerId() != ::getuid() || entry.lastModified() >= before)
            continue;
        QString why;
        if (OwnFiles::Remove(entry.filePath(), &why))
            removed << entry.fileName();
        else
            qWarning("Canticorama: the temporary file %s left in %s by an earlier run cannot be "
                     "removed (%s).",
                     qPrintable(entry.fileName()),
                     qPrintable(QDir::toNativeSeparators(entry.absolutePath())), qPrintable(why));
    }
    return removed;
}
