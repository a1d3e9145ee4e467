#include "core/PathsAndLines.h"
#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "platform/DbTransaction.h"
#include "platform/JetSource.h"
#include "platform/MemoryJetSource.h"
#include "songs/SongFile.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/SongFileMaintenance.h"
#include "songs/SongRecord.h"
#include "songs/UsageRecords.h"
#include "tests/fuzz/SaveLoop.h"
#include "usage/UsagePurge.h"
#include "utilities/convert/JetSongImport.h"
#include "utilities/convert/SongFileUpgrade.h"
#include "utilities/merge/MergeLists.h"
#include "utilities/merge/SongMerge.h"

#include <QDir>
#include <QFile>
#include <map>

// The song file kinds of saveloop: its records added and edited, compact,
// the usage purge, merge, the upgrade and the Jet import of convert, and
// usage records.
namespace SaveLoop {

namespace {

// A song record added, then edited; the log names each commit.
void RunRecords() {
    SongFile file;
    file.Open(SongPath());
    for (int n = int(Logged().size());; ++n) {
        SongRecord added;
        added.SetField(SongFileLayout::Title, QStringLiteral("Added %1").arg(n));
        added.SetField(SongFileLayout::Verse(1), QStringLiteral("Line one\r\nLine two"));
        const qint64 id = file.AddSong(added);
        Log(QStringLiteral("added %1").arg(id));
        DbTable songs = file.Songs();
        if (!SongFile::FindRecordId(songs, id))
            Fail(QStringLiteral("The added song is not there"));
        SongRecord edit;
        edit.SetField(SongFileLayout::Title, QStringLiteral("Edited %1").arg(id));
        SongFile::UpdateSong(songs, edit);
        Log(QStringLiteral("edited %1").arg(id));
    }
}

void CheckRecords() {
    RequireSound(SongPath());
    SongFile file;
    file.Open(SongPath(), DbConnection::ReadOnly);
    DbTable songs = file.Songs();
    for (const QString& line : Logged()) {
        const QStringList words = line.split(QLatin1Char(' '));
        const qint64 id = words.value(1).toLongLong();
        if (!SongFile::FindRecordId(songs, id))
            Fail(QStringLiteral("The committed song %1 is lost").arg(id));
        if (words.value(0) == QLatin1String("edited") &&
            songs.Text(SongFileLayout::Title) != QStringLiteral("Edited %1").arg(id))
            Fail(QStringLiteral("The committed edit of song %1 is lost").arg(id));
    }
}

// Compact: songs added and deleted again leave room to compact away.
void RunCompact() {
    for (;;) {
        {
            SongFile file;
            file.Open(SongPath());
            std::vector<qint64> added;
            for (int i = 0; i < 5; ++i) {
                SongRecord transient;
                transient.SetField(SongFileLayout::Title, QStringLiteral("Transient"));
                transient.SetField(SongFileLayout::Verse(1), QString(2000, QLatin1Char('x')));
                added.push_back(file.AddSong(transient));
            }
            DbTable songs = file.Songs();
            for (qint64 id : added)
                if (SongFile::FindRecordId(songs, id))
                    file.DeleteSong(songs);
        }
        int code = 0;
        QString description;
        if (!SongFileMaintenance::Compact(SongPath(), &code, &description))
            Fail(QStringLiteral("Compact failed: ") + description);
        Log(QStringLiteral("compacted"));
    }
}

void CheckCompact() {
    RequireSound(SongPath());
    QStringList titles = Titles(SongPath());
    titles.removeAll(QStringLiteral("Transient"));
    titles.sort();
    QStringList before = QString::fromUtf8(Bytes(Home(QStringLiteral("titles.v0"))))
                             .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (titles != before)
        Fail(QStringLiteral("Compact lost songs: %1 of %2 left")
                 .arg(titles.size())
                 .arg(before.size()));
}

// Usage purge: each round adds records to keep (before the period) and
// records to purge (in it) in one transaction, then purges the period. A kill
// may lose the round in hand, never a committed one, and never leaves a round's
// records half deleted.
constexpr int kUsesPerRound = 20;

void RunPurge() {
    DbConnection db;
    db.Open(SongPath());
    // A round may have committed without its log line: the rounds go on
    // from the last one in the file.
    int first = 0;
    for (const QVariant& title :
         DbTable(db, SongFileLayout::UsageTable()).FieldValues(SongFileLayout::UsageTitle))
        first = std::max(first, title.toString().section(QLatin1Char(' '), 1).toInt() + 1);
    for (int n = first;; ++n) {
        {
            DbTransaction transaction(db);
            DbTable usage(db, SongFileLayout::UsageTable());
            for (int i = 0; i < 2 * kUsesPerRound; ++i) {
                const bool keep = i % 2 == 0;
                usage.AddNew();
                usage.SetField(SongFileLayout::UsageTitle,
                               QStringLiteral("%1 %2").arg(keep ? "Keep" : "Purge").arg(n));
                usage.SetField(SongFileLayout::UsageDate,
                               keep ? QStringLiteral("2003-06-01") : QStringLiteral("2004-06-01"));
                usage.SetField(SongFileLayout::UsageKind, QStringLiteral("Projection"));
                usage.Update();
            }
            transaction.Commit();
        }
        Log(QStringLiteral("added %1").arg(n));
        UsagePurge::PurgeByDate(db, QDate(2004, 1, 1), QDate(2004, 12, 31));
        Log(QStringLiteral("purged %1").arg(n));
    }
}

void CheckPurge() {
    RequireSound(SongPath());
    DbConnection db;
    db.Open(SongPath(), DbConnection::ReadOnly);
    DbTable usage(db, SongFileLayout::UsageTable());
    std::map<QString, int> counts;
    for (const QVariant& title : usage.FieldValues(SongFileLayout::UsageTitle))
        ++counts[title.toString()];
    for (const auto& [title, count] : counts)
        if (count != kUsesPerRound)
            Fail(QStringLiteral("%1 holds %2 records, half a round").arg(title).arg(count));
    for (const QString& line : Logged()) {
        const QString n = line.section(QLatin1Char(' '), 1);
        if (counts.count(QStringLiteral("Keep ") + n) == 0)
            Fail(QStringLiteral("The committed records of round %1 are lost").arg(n));
        if (line.startsWith(QLatin1String("purged")) && counts.count(QStringLiteral("Purge ") + n))
            Fail(QStringLiteral("The committed purge of round %1 is undone").arg(n));
    }
}

// merge: every fourth song of a source merged into the song file, again and
// again; a merge is whole or absent, so the songs added are always a whole
// number of merges, and a backup copy, written atomically, is always sound.
constexpr int MergedPerRun = 10;

QString MergeSource() {
    return Home(QStringLiteral("data/Source.mdb"));
}

void PrepareMerge() {
    SongFileGenerator::Write(MergeSource(), 4 * MergedPerRun);
    Put(Home(QStringLiteral("songs.v0")), QByteArray::number(SongCount(SongPath())));
}

void RunMerge() {
    const SongList list = MergeLists::ReadOne(MergeSource());
    SongMerge::Request request = SongMerge::AllTicked(MergeSource(), SongPath(), list, true);
    request.ticked.fill(false);
    for (qsizetype i = 0; i < request.ticked.size(); i += 4)
        request.ticked[i] = true;
    for (;;) {
        const SongMerge::Result result = SongMerge::Run(request);
        if (result.outcome != SongMerge::Outcome::Merged)
            Fail(QStringLiteral("The merge failed"));
        Log(QStringLiteral("merged %1").arg(SongCount(SongPath())));
        // The loop's own housekeeping: one backup pair at a time on disk.
        QFile::remove(result.backupPath);
        QFile::remove(StripExtension(result.backupPath) + QStringLiteral(".cat"));
    }
}

void CheckMerge() {
    RequireSound(SongPath());
    const int base = Bytes(Home(QStringLiteral("songs.v0"))).toInt();
    const int count = SongCount(SongPath());
    if ((count - base) % MergedPerRun != 0)
        Fail(QStringLiteral("A merge was cut: %1 songs after %2").arg(count).arg(base));
    const QStringList logged = Logged();
    if (!logged.isEmpty() && count < logged.last().section(QLatin1Char(' '), 1).toInt())
        Fail(QStringLiteral("A committed merge is lost"));
    const QDir data(Home(QStringLiteral("data")));
    for (const QString& backup :
         data.entryList({QStringLiteral("Songs backup *.mdb")}, QDir::Files))
        RequireSound(data.filePath(backup));
}

// upgrade: a version 1.0 file put back and upgraded, again and again; the
// file is always the old one byte for byte or a whole version 1.5 file.
QString OldSongFile() {
    return Home(QStringLiteral("data/Old.mdb"));
}

void PrepareUpgrade() {
    SongFileGenerator::Write(OldSongFile(), 300, SongFileLayout::Version10);
    Put(Home(QStringLiteral("Old.v0")), Bytes(OldSongFile()));
}

void RunUpgrade() {
    for (;;) {
        QString error;
        if (!DbConnection::ReplaceFile(Home(QStringLiteral("Old.v0")), OldSongFile(), &error))
            Fail(QStringLiteral("Putting the old file back failed: ") + error);
        QString backup;
        if (SongFileUpgrade::Upgrade(OldSongFile(), &backup) != SongFileUpgrade::Outcome::Converted)
            Fail(QStringLiteral("The upgrade failed"));
        Log(QStringLiteral("upgraded"));
        QFile::remove(backup);
    }
}

void CheckUpgrade() {
    const QByteArray old = Bytes(Home(QStringLiteral("Old.v0")));
    const QDir data(Home(QStringLiteral("data")));
    for (const QString& backup : data.entryList({QStringLiteral("Old backup *.mdb")}, QDir::Files))
        if (Bytes(data.filePath(backup)) != old)
            Fail(QStringLiteral("The backup copy %1 is not the old file").arg(backup));
    // A kill inside the transaction leaves its journal: the first opening
    // rolls it back (the version probe opens the file for writing), and the
    // file is the old one again.
    const float version = SongFileVersion(OldSongFile());
    RequireSound(OldSongFile());
    if (Bytes(OldSongFile()) == old)
        return;
    if (version != SongFileVersion15)
        Fail(QStringLiteral("The file is neither the old one nor version 1.5"));
    SongFile file;
    file.Open(OldSongFile(), DbConnection::ReadOnly);
    DbTable songs = file.Songs(DbTable::StoredOrder);
    if (songs.RecordCount() != 300)
        Fail(QStringLiteral("The upgrade lost songs"));
    for (const QVariant& marker : songs.FieldValues(SongFileLayout::VersionMarker))
        if (marker != QVariant(qint64(1)))
            Fail(QStringLiteral("A song of the upgraded file is not marked 1.5"));
}

// jetimport: convert's import of a Jet song file, put back and imported
// again and again. libmdb does not write Jet files, so the Jet source gives
// the songs from memory; the file on disk is the Jet file's stand-in that
// the import keeps as the backup copy and replaces.
constexpr int kJetSongs = 200;

QString JetFile() {
    return Home(QStringLiteral("data/Windows.mdb"));
}

void UseJetSongs() {
    MemoryJetSource db;
    QStringList fields;
    for (int f = 0; f < SongFileLayout::FieldCount; ++f)
        fields << SongFileLayout::FieldName(f);
    db.AddTable(SongFileLayout::SongTable(), fields);
    for (int i = 1; i <= kJetSongs; ++i) {
        QVariantList row(SongFileLayout::FieldCount);
        row[SongFileLayout::Title] = QStringLiteral("Jet song %1").arg(i);
        row[SongFileLayout::RecordId] = QString::number(i);
        row[SongFileLayout::Verse(1)] =
            QStringLiteral("A verse of song %1\r\n").arg(i).repeated(20);
        row[SongFileLayout::VersionMarker] = QStringLiteral("1");
        db.AddRow(SongFileLayout::SongTable(), row);
    }
    JetSource::SetOpener([db](const QString&) { return std::make_unique<MemoryJetSource>(db); });
}

void PrepareJetImport() {
    // A Jet file's first page as its stand-in, so the folder holds what a
    // user's would.
    QByteArray jet(4096, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    Put(JetFile(), jet);
    Put(Home(QStringLiteral("Windows.v0")), jet);
}

void RunJetImport() {
    UseJetSongs();
    for (;;) {
        QString error;
        if (!DbConnection::ReplaceFile(Home(QStringLiteral("Windows.v0")), JetFile(), &error))
            Fail(QStringLiteral("Putting the Jet file back failed: ") + error);
        QString backup;
        if (JetSongImport::Import(JetFile(), &backup) != SongFileUpgrade::Outcome::Converted)
            Fail(QStringLiteral("The import failed"));
        Log(QStringLiteral("imported"));
        QFile::remove(backup);
    }
}

void CheckJetImport() {
    const QByteArray jet = Bytes(Home(QStringLiteral("Windows.v0")));
    const QDir data(Home(QStringLiteral("data")));
    for (const QString& backup :
         data.entryList({QStringLiteral("Windows backup *.mdb")}, QDir::Files))
        if (Bytes(data.filePath(backup)) != jet)
            Fail(QStringLiteral("The backup copy %1 is not the Jet file").arg(backup));
    if (Bytes(JetFile()) == jet)
        return;
    if (SongFileVersion(JetFile()) != SongFileVersion15)
        Fail(QStringLiteral("The file is neither the Jet file nor version 1.5"));
    RequireSound(JetFile());
    if (SongCount(JetFile()) != kJetSongs)
        Fail(QStringLiteral("The import lost songs"));
}

// usagerecord: one usage record added at a time, as the console records a
// song shown. Every record logged is there, and at most the one in hand more.
qsizetype UsageRecordCount() {
    DbConnection db;
    db.Open(SongPath(), DbConnection::ReadOnly);
    return DbTable(db, SongFileLayout::UsageTable()).FieldValues(SongFileLayout::UsageTitle).size();
}

void RunUsageRecord() {
    qint32 id = 0;
    {
        SongFile file;
        file.Open(SongPath(), DbConnection::ReadOnly);
        DbTable songs = file.Songs(DbTable::StoredOrder);
        if (!songs.MoveFirst())
            Fail(QStringLiteral("The song file holds no songs"));
        id = qint32(songs.Text(SongFileLayout::RecordId).toLongLong());
    }
    // A kill between a commit and its log line leaves one record unlogged:
    // it is logged now, so that each check allows only the one in hand.
    while (UsageRecordCount() >
           Bytes(Home(QStringLiteral("usage.v0"))).toLongLong() + Logged().size())
        Log(QStringLiteral("recorded before the kill"));
    for (int n = int(Logged().size());; ++n) {
        RecordSongUsage(SongPath(), id, QStringLiteral("Projection"), 1, false);
        Log(QStringLiteral("recorded %1").arg(n));
    }
}

void CheckUsageRecord() {
    RequireSound(SongPath());
    const qsizetype records = UsageRecordCount();
    const qsizetype before = Bytes(Home(QStringLiteral("usage.v0"))).toLongLong();
    const qsizetype logged = Logged().size();
    if (records < before + logged || records > before + logged + 1)
        Fail(QStringLiteral("%1 usage records after %2 logged inserts (%3 before)")
                 .arg(records)
                 .arg(logged)
                 .arg(before));
}

void PrepareUsageRecord() {
    DbConnection db;
    db.Open(SongPath(), DbConnection::ReadOnly);
    Put(Home(QStringLiteral("usage.v0")),
        QByteArray::number(DbTable(db, SongFileLayout::UsageTable())
                               .FieldValues(SongFileLayout::UsageTitle)
                               .size()));
}

} // namespace

std::map<QString, SongFileKind> SongRecordKinds() {
    return {
        {QStringLiteral("songrecord"), {RunRecords, CheckRecords}},
        {QStringLiteral("compact"), {RunCompact, CheckCompact}},
        {QStringLiteral("purge"), {RunPurge, CheckPurge}},
        {QStringLiteral("merge"), {RunMerge, CheckMerge, PrepareMerge}},
        {QStringLiteral("upgrade"), {RunUpgrade, CheckUpgrade, PrepareUpgrade}},
        {QStringLiteral("jetimport"), {RunJetImport, CheckJetImport, PrepareJetImport}},
        {QStringLiteral("usagerecord"), {RunUsageRecord, CheckUsageRecord, PrepareUsageRecord}},
    };
}

} // namespace SaveLoop
