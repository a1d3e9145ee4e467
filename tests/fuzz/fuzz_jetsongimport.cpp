// The Jet song file import over any bytes: the version rule read through the
// Jet source, then, for a file it accepts, every table copied into a new
// song file of version 1.5.
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/MdbJetSource.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "tests/fuzz/FuzzHome.h"
#include "utilities/convert/JetSongImport.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::unique_ptr<MdbJetSource> source =
        MdbJetSource::OpenBytes(FuzzHome::Bytes(data, size));
    if (!source)
        return 0;
    const float version = JetSongImport::Version(*source);
    FuzzHome::Require(version == SongFileVersion10 || version == SongFileVersion15 ||
                          version == NoSongFileVersion,
                      "one of the versions");
    if (version == NoSongFileVersion)
        return 0;
    const QString path = FuzzHome::Instance().File(QStringLiteral("Imported.mdb"));
    QFile::remove(path);
    SongFileLayout::CreateEmpty(path, SongFileLayout::Version15);
    try {
        DbConnection db;
        db.Open(path);
        db.BeginTransaction();
        JetSongImport::CopyTables(*source, db);
        db.Commit();
    } catch (const DbError&) {
        // A table the source cannot read: the import reports a conversion error.
        return 0;
    }
    FuzzHome::Require(SongFileVersion(path) == SongFileVersion15, "the import is version 1.5");
    return 0;
}
