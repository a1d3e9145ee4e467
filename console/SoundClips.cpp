#include "console/SoundClips.h"

#include "platform/OwnFiles.h"
#include "platform/RegularFileReader.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Copies one clip over, replacing a clip of the same name, and lets the
// original go once the copy holds all of it.
bool MoveClip(const QFileInfo& clip, const QString& target, QString* why) {
    RegularFileReader reader(clip.filePath());
    QString writeError;
    if (!reader.Open(RegularFileReader::AnySize) || !reader.CopyTo(target, &writeError)) {
        *why = writeError.isEmpty() ? reader.ErrorString() : writeError;
        return false;
    }
    reader.Close();
    return OwnFiles::RemoveCopied(clip.filePath(), target, why);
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
        for (const QFileInfo& clip : entries)
            if (!MoveClip(clip, clips.filePath(clip.fileName()), &why)) {
                stopped = clip;
                break;
            }
        if (!OwnFiles::RemoveEmptiedFolder(wavs) && !stopped.fileName().isEmpty())
            qWarning("Canticorama: the sound clips from %s onwards stay in %s (%s).",
                     qPrintable(stopped.fileName()), qPrintable(QDir::toNativeSeparators(wavs)),
                     qPrintable(why));
    }
    return clips.entryList(QDir::Files, QDir::Name);
}
