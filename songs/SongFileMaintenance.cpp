#include "songs/SongFileMaintenance.h"

#include "platform/DbConnection.h"
#include "platform/DbWriteLock.h"
#include "platform/OwnFiles.h"
#include "platform/RegularFileReader.h"

#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace {

void Fail(int* code, QString* description, int c, const QString& text) {
    if (code)
        *code = c;
    if (description)
        *description = text;
}

// Only a regular file reaches SQLite, which would wait on a FIFO for good.
bool FoundAsFile(const QString& songFile, int* code, QString* description) {
    RegularFileReader kind(songFile);
    if (kind.Open(RegularFileReader::AnySize) ||
        kind.State() == RegularFileReader::Status::Unreadable)
        return true;
    Fail(code, description, SQLITE_CANTOPEN,
         kind.State() == RegularFileReader::Status::Missing ? QStringLiteral("File not found.")
                                                            : kind.ErrorString());
    return false;
}

} // namespace

bool SongFileMaintenance::Compact(const QString& songFile, int* code, QString* description) {
    if (!FoundAsFile(songFile, code, description))
        return false;
    // Replacing the file would pull it from under the connection.
    if (DbConnection::OpenConnections(songFile) > 0) {
        Fail(code, description, SQLITE_BUSY, QStringLiteral("The song file is in use."));
        return false;
    }
    // No other program's write may land in the file between the copy and
    // the rename: it would vanish with the file replaced.
    DbWriteLock lock;
    if (lock.Take(songFile, BusyTimeoutMs) == DbWriteLock::Busy) {
        Fail(code, description, SQLITE_BUSY, DbConnection::WriterBusyText(songFile));
        return false;
    }
    // The compacted copy goes to a file made now under a name of the
    // program's own: a file of the user's beside the song file, whatever its
    // name, is never taken for it.
    QString why;
    const QString scratch = OwnFiles::MakeScratch(songFile, &why);
    if (scratch.isEmpty()) {
        Fail(code, description, SQLITE_CANTOPEN, why);
        return false;
    }
    try {
        SQLite::Database db(songFile.toStdString(), SQLite::OPEN_READWRITE);
        db.setBusyTimeout(BusyTimeoutMs);
        DbConnection::VacuumInto(db, scratch);
    } catch (const SQLite::Exception& e) {
        OwnFiles::Remove(scratch);
        Fail(code, description, e.getErrorCode(), QString::fromUtf8(e.what()));
        return false;
    }
    // VACUUM INTO makes the copy with the default permissions; a song file
    // shared with a group, or kept private, stays so.
    QFile::setPermissions(scratch, QFile::permissions(songFile));
    // At every moment one whole song file stands under the name.
    if (!OwnFiles::Replace(scratch, songFile)) {
        OwnFiles::Remove(scratch);
        Fail(code, description, SQLITE_IOERR,
             QStringLiteral("The compacted file could not replace the song file."));
        return false;
    }
    return true;
}

bool SongFileMaintenance::Check(const QString& songFile, int* code, QString* description) {
    if (!FoundAsFile(songFile, code, description))
        return false;
    try {
        // Read-write where the file allows it (SQLite falls back to reading a
        // write-protected file): a journal left by a crash during a save is
        // then rolled back, as any program opening the file would, instead
        // of failing the check of a sound file.
        SQLite::Database db(songFile.toStdString(), SQLite::OPEN_READWRITE);
        db.setBusyTimeout(BusyTimeoutMs);
        const QStringList problems = DbConnection::IntegrityProblems(db);
        if (!problems.isEmpty()) {
            Fail(code, description, SQLITE_CORRUPT,
                 QStringLiteral("The song file is damaged: ") + problems.first());
            return false;
        }
    } catch (const SQLite::Exception& e) {
        Fail(code, description, e.getErrorCode(), QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}
