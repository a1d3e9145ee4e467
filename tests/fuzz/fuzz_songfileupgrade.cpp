// Any file the version probe takes for an SQLite song file of version 1.0,
// upgraded as convert upgrades it: afterwards version 1.5 with every song,
// or, when the upgrade fails, the database byte for byte as it was and no
// backup copy left.
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "songs/SongFile.h"
#include "songs/SongFileHelpers.h"
#include "tests/fuzz/FuzzHome.h"
#include "utilities/convert/SongFileUpgrade.h"

#include <QDir>
#include <QFile>

namespace {
// The bytes SQLite holds as the database: a file may go on past the size its
// header gives (pages the header does not count), or stop short of it, and a
// rolled back transaction may leave writes past its end; SQLite never reads
// them. The header's
// size counts when it is valid (not 0, and written by the same change as the
// change counter).
QByteArray DatabaseBytes(const QByteArray& file) {
    if (file.size() < 100)
        return file;
    const auto number = [&](int at, int bytes) {
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | quint8(file[at + i]);
        return value;
    };
    const quint32 pageSize = number(16, 2) == 1 ? 65536 : number(16, 2);
    const quint32 pages = number(28, 4);
    if (pages == 0 || number(24, 4) != number(92, 4))
        return file;
    // A file cut short of that size reads as zeros past its end (a rolled
    // back transaction may leave them written).
    const qint64 size = qint64(pageSize) * pages;
    QByteArray database = file.left(size);
    if (size <= 64LL * 1024 * 1024)
        database.append(QByteArray(size - database.size(), '\0'));
    return database;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHome& home = FuzzHome::Instance();
    for (const QString& name : QDir(home.Path()).entryList({QStringLiteral("Old*")}))
        QFile::remove(home.File(name));
    const QString path = home.File(QStringLiteral("Old.mdb"));
    const QByteArray bytes = FuzzHome::Bytes(data, size);
    FuzzHome::Write(path, bytes);
    if (IsJetDatabase(path) || SongFileVersion(path) != SongFileVersion10)
        return 0;
    int songs = -1;
    try {
        SongFile file;
        file.Open(path, DbConnection::ReadOnly);
        songs = file.SongCount();
    } catch (const DbError&) {
    }
    const QByteArray before = FuzzHome::Read(path);
    QString backup;
    const SongFileUpgrade::Outcome outcome = SongFileUpgrade::Upgrade(path, &backup);
    if (outcome == SongFileUpgrade::Outcome::Converted) {
        FuzzHome::Require(SongFileVersion(path) == SongFileVersion15, "upgraded to 1.5");
        FuzzHome::Require(FuzzHome::Read(backup) == before, "the backup is the old file");
        SongFile file;
        file.Open(path, DbConnection::ReadOnly);
        FuzzHome::Require(file.SongCount() == songs, "every song kept");
    } else {
        FuzzHome::Require(DatabaseBytes(FuzzHome::Read(path)) == DatabaseBytes(before),
                          "a failed upgrade changes nothing");
        FuzzHome::Require(QDir(home.Path()).entryList({QStringLiteral("Old backup*")}).isEmpty(),
                          "no backup left");
    }
    return 0;
}
