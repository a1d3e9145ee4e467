#include "editor/WorkingCopyWriter.h"

#include "core/PathsAndLines.h"
#include "platform/DbConnection.h"
#include "platform/Prompter.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"
#include "platform/TextFileWriter.h"
#include "songs/SongFileHelpers.h"
#include "songs/clsCategories.h"

#include <QDir>
#include <QFileInfo>

bool WorkingCopyWriter::CopySongFile(const QString& from, const QString& to, QString* error) {
    if (!QFileInfo(from).isFile()) {
        *error = QStringLiteral("%1 is not a file.").arg(from);
        return false;
    }
    bool cannotWrite = false;
    if (!DbConnection::ReplaceFile(from, to, error, &cannotWrite))
        return Failed(to, *error, cannotWrite);
    ClearSongFileAttributes(to);
    return true;
}

bool WorkingCopyWriter::CopyCategoryFile(const QString& from, const QString& to, QString* error) {
    const QFileInfo info(from);
    if (info.exists() && !info.isFile()) {
        *error = QStringLiteral("Can't read %1: it is %2.")
                     .arg(QDir::toNativeSeparators(from),
                          info.isDir() ? QStringLiteral("a folder") : QStringLiteral("no file"));
        return false;
    }
    QString reason;
    const std::optional<QByteArray> bytes =
        RegularFileReader::Read(from, clsCategories::MaxFileBytes, &reason);
    if (!bytes) {
        *error = QStringLiteral("Can't read %1: %2.").arg(QDir::toNativeSeparators(from), reason);
        return false;
    }
    if (!TextFileWriter::WriteAtomically(to, *bytes, error))
        return Failed(to, *error, true);
    return true;
}

bool WorkingCopyWriter::Failed(const QString& target, const QString& error, bool cannotWrite) {
    if (cannotWrite) {
        m_target = target;
        m_reason = error;
    }
    return false;
}

void WorkingCopyWriter::Clear() {
    m_target.clear();
    m_reason.clear();
}

QString WorkingCopyWriter::CannotWriteTitle() {
    return QStringLiteral("Working copy not written!");
}

QString WorkingCopyWriter::CannotWriteText(const QString& target, const QString& reason,
                                           const QString& songFile) {
    const QFileInfo info(target);
    QString text = QStringLiteral("Canticorama could not write %1 in the folder %2.")
                       .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    text += QStringLiteral("\r\nThe folder may be read-only or the disk full: make room or make "
                           "the folder writable, then try again.");
    if (!songFile.isEmpty())
        text += QStringLiteral("\r\nThe song file %1 itself has not been changed.")
                    .arg(FileNameOfPath(songFile));
    return text;
}

void WorkingCopyWriter::ReportCannotWrite(const QString& songFile) const {
    Services::prompter().MsgBox(CannotWriteText(m_target, m_reason, songFile), vbExclamation,
                                CannotWriteTitle());
}
