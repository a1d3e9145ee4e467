// Any file the version probe takes for an SQLite song file of version 1.0,
// upgraded as convert upgrades it: afterwards version 1.5 with every song,
// or, when the upgrade fails, the file byte for byte as it was and no
// backup copy left.
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "songs/SongFile.h"
#include "songs/SongFileHelpers.h"
#include "tests/fuzz/FuzzHome.h"
#include "utilities/convert/SongFileUpgrade.h"

#include <QDir>
#include <QFile>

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
        FuzzHome::Require(FuzzHome::Read(path) == before, "a failed upgrade changes nothing");
        FuzzHome::Require(QDir(home.Path()).entryList({QStringLiteral("Old backup*")}).isEmpty(),
                          "no backup left");
    }
    return 0;
}
