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
        if (taken(path) || taken(CategoryFileOf(path)))
            continue;
        if (OwnFiles::MakeNew(path))
            return path;
    }
    return {};
}

QString SongFileBackup::CategoryFileOf(const QString& backupPath) {
    return StripExtension(backupPath) + QStringLiteral(".cat");
}

bool SongFileBackup::CopyBytes(const QString& source, const QString& target, QString* error) {
    // A FIFO or a device would never end.
    RegularFileReader in(source);
    QString writeError;
    if (in.Open(RegularFileReader::AnySize) && in.CopyTo(target, &writeError))
        return true;
    return fail(error,
                in.State() == RegularFileReader::Status::Open ? writeError : in.ErrorString());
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
    AtomicFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return fail(error, out.errorString());
    QByteArray block;
    for (sqlite3_int64 at = 0; at < size;) {
        const int length = int(std::min<sqlite3_int64>(size - at, 1 << 20));
        block.resize(length);
        if (file->pMethods->xRead(file, block.data(), length, at) != SQLITE_OK)
            return fail(error, QStringLiteral("The song file cannot be read for the copy."));
        if (out.write(block) != length)
            return fail(error, out.errorString());
        at += length;
    }
    if (!out.commit())
        return fail(error, out.errorString());
    return true;
}
