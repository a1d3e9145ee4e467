#include "utilities/common/SongFileBackup.h"

#include "core/PathsAndLines.h"
#include "platform/AtomicFile.h"
#include "platform/DbConnection.h"
#include "platform/OwnFiles.h"
#include "platform/RegularFileReader.h"
#include "platform/TextFileWriter.h"

#include <QFileInfo>
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace {
bool fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}
} // namespace

QString SongFileBackup::BackupPath(const QString& songFile, int number) {
    return StripExtension(songFile) + QStringLiteral(" backup") +
           TextFileWriter::FormatNumber(qint64(number)) + QStringLiteral(".mdb");
}

QString SongFileBackup::NextBackupPath(const QString& songFile, int first) {
    const auto taken = [](const QString& path) {
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    };
    for (int n = first; n <= LastNumber; ++n) {
        const QString path = BackupPath(songFile, n);
        // The copy's category file goes beside it: a number whose category
        // file name is a file of the user's is not free either.
        if (!taken(path) && !taken(CategoryFileOf(path)))
            return path;
    }
    return {};
}

QString SongFileBackup::CategoryFileOf(const QString& backupPath) {
    return StripExtension(backupPath) + QStringLiteral(".cat");
}

bool SongFileBackup::CopyBytes(const QString& source, const QString& target, QString* error) {
    // A FIFO or a device would never end; a file that took the name since
    // it was chosen stays.
    return OwnFiles::CopyToNew(source, target, error);
}

bool SongFileBackup::CopyLocked(DbConnection& db, const QString& target, QString* error) {
    if (!db.InTransaction())
        return fail(error, QStringLiteral("The song file is not locked for the copy."));
    sqlite3_file* file = nullptr;
    sqlite3* handle = db.Handle().getHandle();
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        !file || !file->pMethods)
        return fail(error, QStringLiteral("The song file cannot be read for the copy."));
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return fail(error, QStringLiteral("The size of the song file cannot be read."));
    // Written whole under a name of the program's own, then named: a run
    // ended in the middle leaves no part copy under the backup's name.
    QString why;
    const QString scratch = OwnFiles::MakeScratch(target, &why);
    if (scratch.isEmpty())
        return fail(error, why);
    AtomicFile out(scratch);
    const auto failed = [&](const QString& message) {
        out.cancelWriting();
        out.commit();
        OwnFiles::Remove(scratch);
        return fail(error, message);
    };
    if (!out.open(QIODevice::WriteOnly))
        return failed(out.errorString());
    QByteArray block;
    for (sqlite3_int64 at = 0; at < size;) {
        const int length = int(std::min<sqlite3_int64>(size - at, 1 << 20));
        block.resize(length);
        if (file->pMethods->xRead(file, block.data(), length, at) != SQLITE_OK)
            return failed(QStringLiteral("The song file cannot be read for the copy."));
        if (out.write(block) != length)
            return failed(out.errorString());
        at += length;
    }
    if (!out.commit()) {
        OwnFiles::Remove(scratch);
        return fail(error, out.errorString());
    }
    if (!OwnFiles::PlaceNew(scratch, target, &why)) {
        OwnFiles::Remove(scratch);
        return fail(error, why);
    }
    return true;
}
