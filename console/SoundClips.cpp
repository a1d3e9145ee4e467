#include "console/SoundClips.h"

#include "platform/OwnFiles.h"
#include "platform/RegularFileReader.h"

#include <QDir>
#include <QFileInfo>

namespace {

enum class Moved { Yes, Kept, Failed };

bool NameTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Copies one clip over under a name nothing holds, and lets the original go
// once the copy holds all of it. A clip of the same name in the new folder
// is the user's own, made or copied there since: it is never replaced, and
// the old one is kept where it is.
Moved MoveClip(const QFileInfo& clip, const QString& target, QString* why) {
    if (NameTaken(target))
        return Moved::Kept;
    if (!OwnFiles::CopyToNew(clip.filePath(), target, why))
        return NameTaken(target) ? Moved::Kept : Moved::Failed;
    return OwnFiles::RemoveCopied(clip.filePath(), target, why) ? Moved::Yes : Moved::Failed;
}

} // namespace

QStringList SoundClips::Prepare(const QString& programFolder) {
    QDir home(programFolder);
    if (!home.exists(FolderName()) && !home.mkpath(FolderName()))
        return {};
    const QDir clips(home.filePath(FolderName()));
    const QString wavs = home.filePath(QStringLiteral("Wavs"));
    if (QFileInfo(wavs).isDir() && !QFileInfo(wavs).isSymLink()) {
        // The first clip that cannot be moved ends the move: it and the
        // clips after it stay in "Wavs", as does any folder in it, and so
        // does "Wavs".
        QString why;
        QFileInfo stopped;
        const QFileInfoList entries = QDir(wavs).entryInfoList(
            QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& clip : entries) {
            const Moved moved = MoveClip(clip, clips.filePath(clip.fileName()), &why);
            if (moved == Moved::Kept)
                qWarning("Canticorama: the sound clip %s stays in %s, as %s holds a clip of that "
                         "name.",
                         qPrintable(clip.fileName()), qPrintable(QDir::toNativeSeparators(wavs)),
                         qPrintable(QDir::toNativeSeparators(clips.path())));
            if (moved == Moved::Failed) {
                stopped = clip;
                break;
            }
        }
        if (!OwnFiles::RemoveEmptiedFolder(wavs) && !stopped.fileName().isEmpty())
            qWarning("Canticorama: the sound clips from %s onwards stay in %s (%s).",
                     qPrintable(stopped.fileName()), qPrintable(QDir::toNativeSeparators(wavs)),
                     qPrintable(why));
    }
    return clips.entryList(QDir::Files, QDir::Name);
}
