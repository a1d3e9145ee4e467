#include "console/SoundClips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList SoundClips::Prepare(const QString& programFolder) {
    QDir home(programFolder);
    if (!home.exists(FolderName()) && !home.mkpath(FolderName()))
        return {};
    QDir clips(home.filePath(FolderName()));
    QDir wavs(home.filePath(QStringLiteral("Wavs")));
    if (wavs.exists()) {
        for (const QFileInfo& file :
             wavs.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QString target = clips.filePath(file.fileName());
            QFile::remove(target);
            if (!QFile::copy(file.filePath(), target))
                break;
            QFile(file.filePath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        wavs.removeRecursively();
    }
    return clips.entryList(QDir::Files, QDir::Name);
}
