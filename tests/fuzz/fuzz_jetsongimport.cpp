// The Jet song file import over any bytes: the version rule read through the
// Jet source, then, for a file it accepts, every table copied into a new
// song file of version 1.5. libmdb reads the bytes here in the fuzzer's
// process, with the Jet reader program's own reading and reply (convert has
// the program read them; fuzz_jetreader covers that way). Seeded with a real
// Jet file (testodbc.mdb), whose mutations keep its header page; no Jet song
// file can be made here (libmdb does not write), so the values libmdb reads from a
// file the rule refuses are also imported as songs and usage records: its
// first table's rows as the songs, its second's as the usage records.
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/MemoryJetSource.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "tests/fuzz/FuzzHome.h"
#include "tests/fuzz/FuzzJetFile.h"
#include "tests/fuzz/JetPages.h"
#include "utilities/convert/JetSongImport.h"

#include <QFile>

namespace {
QStringList Fields(int count) {
    QStringList names;
    for (int f = 0; f < count; ++f)
        names << SongFileLayout::FieldName(f);
    return names;
}

// The import's copy into a new song file: version 1.5 afterwards, or a
// conversion error reported for a table it cannot read.
void Import(const JetSource& source) {
    static const QString path = FuzzHome::Instance().File(QStringLiteral("Imported.mdb"));
    // The empty song file made once and put back for every input.
    static const QByteArray empty = [] {
        QFile::remove(path);
        SongFileLayout::CreateEmpty(path, SongFileLayout::Version15);
        return FuzzHome::Read(path);
    }();
    FuzzHome::Write(path, empty);
    try {
        DbConnection db;
        db.Open(path);
        db.BeginTransaction();
        JetSongImport::CopyTables(source, db);
        db.Commit();
    } catch (const DbError&) {
        return;
    }
    FuzzHome::Require(SongFileVersion(path) == SongFileVersion15, "the import is version 1.5");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::unique_ptr<GuardedJetSource> source = FuzzJetFile::Open(FuzzHome::Bytes(data, size));
    if (!source)
        return 0;
    const float version = JetSongImport::Version(*source);
    FuzzHome::Require(version == SongFileVersion10 || version == SongFileVersion15 ||
                          version == NoSongFileVersion,
                      "one of the versions");
    if (version != NoSongFileVersion) {
        Import(*source);
        return 0;
    }
    const QStringList tables = source->Tables();
    MemoryJetSource asSongs;
    const QString songTable = SongFileLayout::SongTable();
    asSongs.AddTable(songTable, Fields(SongFileLayout::FieldCount));
    const std::optional<QList<QVariantList>> songs =
        tables.isEmpty() ? std::nullopt : source->Rows(tables.first());
    for (const QVariantList& row : songs.value_or(QList<QVariantList>())) {
        QVariantList song = row.mid(0, SongFileLayout::FieldCount);
        song.resize(SongFileLayout::FieldCount);
        song[SongFileLayout::VersionMarker] = QStringLiteral("1");
        asSongs.AddRow(songTable, song);
    }
    if (tables.size() > 1) {
        const QString usageTable = SongFileLayout::UsageTable();
        asSongs.AddTable(usageTable, Fields(5));
        for (const QVariantList& row : source->Rows(tables.at(1)).value_or(QList<QVariantList>()))
            asSongs.AddRow(usageTable, row.mid(0, 5));
    }
    if (songs && !songs->isEmpty())
        Import(asSongs);
    return 0;
}
