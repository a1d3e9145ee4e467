/*
 * Tests song files on disk: writing and reading back songs, issuing record IDs, deleting, finding
 * by ID, telling the file version, and the files that the generator and the program folder supply.
 * Most tests take a new file from freshFile(), change it through SongFile or, for states SongFile
 * wouldn't write, through plain SQL, and then look at it again. The record ID tracking table is
 * the state that ties adding and deleting together, so setTracking() and trackingValue() reach it
 * directly.
 */
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "platform/ProgramFolder.h"
#include "songs/RecordIdIssuer.h"
#include "songs/SongFile.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "songs/clsCategories.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <sys/stat.h>

namespace {
// Sets the last issued ID as stored. An invalid value removes the tracking row altogether, which
// is a different case from a row holding Null.
void setTracking(const QString& path, const QVariant& value) {
    DbConnection db;
    db.Open(path);
    DbTable tracking(db, SongFileLayout::TrackingTable());
    if (!value.isValid()) {
        db.Execute(QStringLiteral("DELETE FROM \"Record ID tracking\""));
        return;
    }
    // Edit needs a current row, so the table must still have its one row here.
    QVERIFY(tracking.MoveFirst());
    tracking.Edit();
    tracking.SetField(0, value);
    tracking.Update();
}

// Gives an invalid value when the table has no row. It opens a connection of its own, so it sees
// what has been committed, not what another connection still holds in a transaction.
QVariant trackingValue(const QString& path) {
    DbConnection db;
    db.Open(path, DbConnection::ReadOnly);
    DbTable tracking(db, SongFileLayout::TrackingTable());
    return tracking.MoveFirst() ? tracking.Field(0) : QVariant();
}

void sql(const QString& path, const char* statement) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    db.exec(statement);
}

// Lists the titles in the order the table was opened with. The walk runs past the last row, so a
// caller that needs a current row has to move to it afterwards.
QStringList titles(DbTable& songs) {
    QStringList list;
    for (bool ok = songs.MoveFirst(); ok; ok = songs.MoveNext())
        list << songs.Text(SongFileLayout::Title);
    return list;
}
} // namespace

class SongFileTest : public QObject {
    Q_OBJECT
private slots:
    void allFieldsSurvive();
    void recordIds_data();
    void recordIds();
    void idsAreNeverReused();
    void addThenDeleteFirstRowStillVersion15();
    void addingFailsWhole();
    void deleteMovesOnAndKeepsTheLastSong();
    void findRecordIdByNumber();
    void version_data();
    void version();
    void jetHeaderIsVersion10();
    void journalLeftByACrash();
    void generatedFiles();
    void seededSongFiles();
    void songNumberField_data();
    void songNumberField();

private:
    QString freshFile(int songs = 3);
    QTemporaryDir m_dir;
    // Counted up by freshFile() and version() alike, so that no two of their files share a name in
    // m_dir, which lasts for the whole run.
    int m_files = 0;
};

QString SongFileTest::freshFile(int songs) {
    const QString path = m_dir.filePath(QStringLiteral("songs%1.mdb").arg(++m_files));
    SongFileGenerator::Write(path, songs);
    return path;
}

// Writes each field of the layout, reads it back through a second connection, then changes one
// field and checks that the others stay.
void SongFileTest::allFieldsSurvive() {
    const QString path = freshFile(1);
    SongRecord written;
    for (int f = 0; f < SongFileLayout::FieldCount; ++f) {
        QVariant value;
        // Spreads four sorts of value over the fields: Null, empty text, text with line ends and a
        // non-ASCII letter, and digits. Field 4 gets Null, field 5 the empty text, field 6 "Field
        // 6 ü" with its second line, and field 7 "7".
        switch (f % 4) {
        case 0:
            value = QVariant();
            break;
        case 1:
            value = QStringLiteral("");
            break;
        case 2:
            value = QStringLiteral("Field %1 ü\r\nsecond line\r\n").arg(f);
            break;
        default:
            value = QStringLiteral("%1").arg(f);
            break;
        }
        written.SetField(f, value);
    }
    // These two fields get numbers in place of whatever the pattern gave them.
    written.SetField(SongFileLayout::RecordId, qint64(77));
    written.SetField(SongFileLayout::VersionMarker, qint64(1));
    {
        // The block closes the writing connection, so the check below reads what reached the disk.
        SongFile file;
        file.Open(path);
        DbTable songs = file.Songs();
        QVERIFY(songs.MoveFirst());
        SongFile::UpdateSong(songs, written);
    }
    SongFile file;
    file.Open(path, DbConnection::ReadOnly);
    DbTable songs = file.Songs(DbTable::StoredOrder);
    QVERIFY(songs.MoveFirst());
    const SongRecord read = SongRecord::Read(songs);
    for (int f = 0; f < SongFileLayout::FieldCount; ++f) {
        // Validity is compared as well as text, because that is what keeps Null and empty text
        // apart.
        QCOMPARE(read.Field(f).isValid(), written.Field(f).isValid());
        QCOMPARE(read.Text(f), written.Text(f));
    }
    // Fields a change leaves alone keep their stored values, Null included.
    SongFile writable;
    writable.Open(path);
    DbTable again = writable.Songs();
    QVERIFY(again.MoveFirst());
    // Just the title is set in this record; UpdateSong must not write the unset fields as Null.
    SongRecord retitled;
    retitled.SetField(SongFileLayout::Title, QStringLiteral("Renamed"));
    SongFile::UpdateSong(again, retitled);
    const SongRecord after = SongRecord::Read(again);
    QCOMPARE(after.Text(SongFileLayout::Title), QStringLiteral("Renamed"));
    for (int f = 1; f < SongFileLayout::FieldCount; ++f)
        QCOMPARE(after.Field(f).isValid(), written.Field(f).isValid());
    QCOMPARE(after.Text(SongFileLayout::Verse(1)), written.Text(SongFileLayout::Verse(1)));
    // Ties field numbers to column names. A shifted number would still survive the round trip
    // above, since writing and reading would shift together. ShowInfoOn is kept in the column
    // named "Stanza 13".
    QCOMPARE(songs.FieldNames().at(SongFileLayout::Category), QStringLiteral("Song category"));
    QCOMPARE(songs.FieldNames().at(SongFileLayout::OperatorNotes),
             QStringLiteral("Operator notes"));
    QCOMPARE(songs.FieldNames().at(SongFileLayout::ShowInfoOn), QStringLiteral("Stanza 13"));
    QCOMPARE(songs.FieldNames().at(SongFileLayout::Format), QStringLiteral("Format"));
}

void SongFileTest::recordIds_data() {
    QTest::addColumn<QVariant>("tracking"); // invalid: no tracking row
    QTest::addColumn<qint64>("issued");
    // The generated file holds IDs 1 to 3.
    QTest::newRow("57 issues 58") << QVariant(QStringLiteral(" 57")) << qint64(58);
    QTest::newRow("stored as a number") << QVariant(qint64(57)) << qint64(58);
    QTest::newRow("leading zero") << QVariant(QStringLiteral("057")) << qint64(58);
    QTest::newRow("equal to the largest") << QVariant(QStringLiteral(" 3")) << qint64(4);
    // A tracked number that lags behind must not lead to a duplicate: with 1 tracked and 3 in the
    // list, 4 is issued.
    QTest::newRow("below the largest") << QVariant(QStringLiteral(" 1")) << qint64(4);
    QTest::newRow("no number") << QVariant(QStringLiteral("none")) << qint64(4);
    QTest::newRow("empty") << QVariant(QStringLiteral("")) << qint64(4);
    // A typed Null is a valid QVariant that is null, whereas the next row's QVariant is invalid.
    // recordIds() tells the two apart by that.
    QTest::newRow("Null") << QVariant(QMetaType(QMetaType::QString)) << qint64(4);
    QTest::newRow("no row") << QVariant() << qint64(4);
}

void SongFileTest::recordIds() {
    QFETCH(QVariant, tracking);
    QFETCH(qint64, issued);
    const QString path = freshFile();
    // Null goes in by SQL, while both real values and the missing row go through setTracking().
    if (tracking.isValid() && tracking.isNull()) {
        sql(path, "UPDATE \"Record ID tracking\" SET \"Last record ID\" = NULL");
    } else {
        setTracking(path, tracking);
    }
    SongFile file;
    file.Open(path);
    QCOMPARE(file.AddSong(), issued);
    // The number is written back as text with a leading blank, whatever form it had before, even
    // where there was no row.
    QCOMPARE(trackingValue(path), QVariant(RecordIdIssuer::FormatId(issued)));
    QCOMPARE(RecordIdIssuer::FormatId(58), QStringLiteral(" 58"));
    DbTable songs = file.Songs();
    // The new song has the empty title, so it comes first in title order.
    QVERIFY(songs.MoveFirst());
    QCOMPARE(songs.Field(SongFileLayout::RecordId).toLongLong(), issued);
    // The title is Null, not an empty text.
    QVERIFY(!songs.Field(SongFileLayout::Title).isValid());
    QCOMPARE(songs.Text(SongFileLayout::UseDefaultSetup), QStringLiteral("No"));
    QCOMPARE(songs.Field(SongFileLayout::VersionMarker), QVariant(qint64(1)));
    // A missing row is created and an existing one updated; a second row must never appear.
    QCOMPARE(DbTable(file.Connection(), SongFileLayout::TrackingTable()).RecordCount(), 1);
}

void SongFileTest::idsAreNeverReused() {
    const QString path = freshFile();
    setTracking(path, QStringLiteral(" 57"));
    SongFile file;
    file.Open(path);
    QCOMPARE(file.AddSong(), 58);
    DbTable songs = file.Songs();
    // DeleteSong removes the current row, so the table has to stand on song 58 first.
    QVERIFY(SongFile::FindRecordId(songs, 58));
    QCOMPARE(file.DeleteSong(songs), SongFile::DeleteResult::Deleted);
    QCOMPARE(trackingValue(path), QVariant(QStringLiteral(" 58")));
    // With 58 deleted the largest ID in the list is 3 again. Only the tracked 58, which deleting
    // leaves alone, makes the next one 59.
    QCOMPARE(file.AddSong(), 59);
}

// The version is read from the first stored row, so once the original song is gone the row written
// by AddSong has to carry the marker itself.
void SongFileTest::addThenDeleteFirstRowStillVersion15() {
    const QString path = freshFile(1);
    {
        SongFile file;
        file.Open(path);
        file.AddSong();
        // Stored order is needed to reach the original song: by title the new one, which has none,
        // would come first.
        DbTable stored = file.Songs(DbTable::StoredOrder);
        QVERIFY(stored.MoveFirst());
        QCOMPARE(stored.Field(SongFileLayout::RecordId).toLongLong(), 1);
        QCOMPARE(file.DeleteSong(stored), SongFile::DeleteResult::Deleted);
    }
    QCOMPARE(SongFileVersion(path), SongFileVersion15);
}

void SongFileTest::addingFailsWhole() {
    const QString path = freshFile(2);
    // Above the two IDs in the list, so that an ID issued but not taken back would show as 11.
    setTracking(path, QStringLiteral(" 10"));
    // A title that the column refuses makes the insert fail after the ID was issued.
    sql(path, "CREATE TRIGGER refuse BEFORE INSERT ON \"Song list\" "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    SongFile file;
    file.Open(path);
    QVERIFY_THROWS_EXCEPTION(DbError, file.AddSong());
    // Issuing the ID and inserting the song form one unit: the failed insert must take the tracked
    // number back to 10 and leave no transaction open, or later changes on this connection would
    // end up inside it.
    QVERIFY(!file.Connection().InTransaction());
    QCOMPARE(trackingValue(path), QVariant(QStringLiteral(" 10")));
    QCOMPARE(file.SongCount(), 2);
    SongFile readOnly;
    readOnly.Open(path, DbConnection::ReadOnly);
    QVERIFY_THROWS_EXCEPTION(DbError, readOnly.AddSong());
}

void SongFileTest::deleteMovesOnAndKeepsTheLastSong() {
    const QString path = freshFile(3);
    SongFile file;
    file.Open(path);
    DbTable songs = file.Songs();
    const QStringList before = titles(songs);
    // Rows count from 0, so this is the middle song of three. Deleting it leads to before[2];
    // deleting that one, with nothing after it, leads back to before[0].
    QVERIFY(songs.MoveTo(1));
    QCOMPARE(file.DeleteSong(songs), SongFile::DeleteResult::Deleted);
    QCOMPARE(songs.Text(SongFileLayout::Title), before[2]); // the following song
    QCOMPARE(file.DeleteSong(songs), SongFile::DeleteResult::Deleted);
    QCOMPARE(songs.Text(SongFileLayout::Title), before[0]); // none followed: the new last
    // The last song is refused by a result, not an exception, and the table stays on it.
    QCOMPARE(file.DeleteSong(songs), SongFile::DeleteResult::OnlySong);
    QCOMPARE(file.SongCount(), 1);
    QCOMPARE(songs.Text(SongFileLayout::Title), before[0]);
    QVERIFY(!file.Connection().InTransaction());
    QCOMPARE(SongFile::OnlySongTitle(), QStringLiteral("Can't delete only song"));
}

void SongFileTest::findRecordIdByNumber() {
    const QString path = freshFile(3);
    // Older writers stored IDs as text in a column that keeps text as written.
    sql(path, "CREATE TABLE t AS SELECT * FROM \"Song list\"; DROP TABLE \"Song list\"; "
              "ALTER TABLE t RENAME TO \"Song list\"; "
              "UPDATE \"Song list\" SET \"Record ID\" = ' 58' WHERE rowid = 1; "
              "UPDATE \"Song list\" SET \"Record ID\" = '012' WHERE rowid = 2; "
              "UPDATE \"Song list\" SET \"Record ID\" = 'x' WHERE rowid = 3;");
    SongFile file;
    file.Open(path);
    DbTable songs = file.Songs();
    // The stored text is read as a number, so " 58" matches 58 and "012" matches 12.
    QVERIFY(SongFile::FindRecordId(songs, 58));
    QCOMPARE(songs.RowId(), 1);
    QVERIFY(SongFile::FindRecordId(songs, 12));
    QCOMPARE(songs.RowId(), 2);
    // A stored text that is no number counts as 0, so looking for 0 lands on the row with "x".
    QVERIFY(SongFile::FindRecordId(songs, 0));
    QCOMPARE(songs.RowId(), 3);
    QVERIFY(!SongFile::FindRecordId(songs, 5));
    // The largest is found by number too; in text order "x" would come out on top.
    QCOMPARE(RecordIdIssuer::LargestRecordId(file.Connection()), 58);
}

void SongFileTest::version_data() {
    // Either SQL to run on a generated file, or a name in angle brackets for a file that version()
    // makes in another way. An empty setup leaves the generated file as it is.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<float>("version");
    QTest::newRow("1.5") << "" << SongFileVersion15;
    // The first stored row alone decides: 1 means version 1.5 and 0 means 1.0, whatever later rows
    // say.
    QTest::newRow("first row 1, later 0")
        << "UPDATE \"Song list\" SET Version = 0 WHERE rowid > 1" << SongFileVersion15;
    QTest::newRow("first row 0, later 1")
        << "UPDATE \"Song list\" SET Version = 0 WHERE rowid = 1" << SongFileVersion10;
    // Any marker but 0 and 1 gives no version, instead of a guess at the nearest one.
    QTest::newRow("marker 2") << "UPDATE \"Song list\" SET Version = 2" << NoSongFileVersion;
    QTest::newRow("marker Null") << "UPDATE \"Song list\" SET Version = NULL" << NoSongFileVersion;
    // Renamed by way of tmp, because SQLite ignores case in table names and takes both spellings
    // for the same table.
    QTest::newRow("table name in other case")
        << "ALTER TABLE \"Song list\" RENAME TO tmp; ALTER TABLE tmp RENAME TO \"SONG LIST\""
        << SongFileVersion15;
    QTest::newRow("empty Song list") << "DELETE FROM \"Song list\"" << NoSongFileVersion;
    QTest::newRow("no Song list") << "DROP TABLE \"Song list\"" << NoSongFileVersion;
    // The table name is right but the column count fits neither layout, so there is no version to
    // report.
    QTest::newRow("30 columns")
        << "DROP TABLE \"Song list\"; CREATE TABLE \"Song list\" (c0,c1,c2,c3,c4,c5,c6,c7,c8,"
           "c9,c10,c11,c12,c13,c14,c15,c16,c17,c18,c19,c20,c21,c22,c23,c24,c25,c26,c27,c28,c29);"
           "INSERT INTO \"Song list\" (c0) VALUES ('x')"
        << NoSongFileVersion;
    QTest::newRow("not a database") << "<text>" << NoSongFileVersion;
    QTest::newRow("empty file") << "<empty>" << NoSongFileVersion;
    QTest::newRow("missing") << "<missing>" << NoSongFileVersion;
    // Neither ever reaches SQLite, which would wait on the one and read the
    // other without end.
    QTest::newRow("a FIFO no program writes to") << "<FIFO>" << NoSongFileVersion;
    QTest::newRow("a link to /dev/zero") << "<zero>" << NoSongFileVersion;
    QTest::newRow("1.0 layout") << "<1.0>" << SongFileVersion10;
}

void SongFileTest::version() {
    QFETCH(QString, setup);
    QFETCH(float, version);
    // The file's name comes from the shared counter, since the rows' names contain characters such
    // as slashes.
    const QString path = m_dir.filePath(QStringLiteral("version%1.mdb").arg(++m_files));
    if (setup == QLatin1String("<1.0>")) {
        SongFileGenerator::Write(path, 3, SongFileLayout::Version10);
    } else if (setup == QLatin1String("<text>") || setup == QLatin1String("<empty>")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (setup == QLatin1String("<text>"))
            f.write(QByteArray("Song,Author\r\n").repeated(200));
    } else if (setup == QLatin1String("<FIFO>")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (setup == QLatin1String("<zero>")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (setup != QLatin1String("<missing>")) {
        SongFileGenerator::Write(path, 3);
        if (!setup.isEmpty())
            sql(path, setup.toUtf8().constData());
    }
    // Compared again after the call: asking for the version must neither create a missing file nor
    // leave a journal beside an existing one.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    // Only a regular file is read back: the test itself would block on the
    // others.
    const bool regular = QFileInfo(path).isFile();
    // Gives empty bytes for anything but a readable regular file, so the comparison further down
    // means something for regular files only.
    const QByteArray bytes = [&] {
        QFile f(path);
        return regular && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QCOMPARE(SongFileVersion(path), version);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    QFile f(path);
    if (regular && f.open(QIODevice::ReadOnly))
        QCOMPARE(f.readAll(), bytes);
    // The answer must not keep the file open, whichever way it was reached.
    QCOMPARE(DbConnection::OpenConnections(path), 0);
}

void SongFileTest::jetHeaderIsVersion10() {
    const QString path = m_dir.filePath(QStringLiteral("jet.mdb"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray header(2048, '\0');
    // Four bytes with zeros among them, hence the explicit length; the format's name follows at
    // offset 4.
    header.replace(0, 4, QByteArray("\x00\x01\x00\x00", 4));
    header.replace(4, 15, "Standard Jet DB");
    f.write(header);
    // Closing writes out the buffer, without which the functions below, which open the path
    // themselves, could see an empty file.
    f.close();
    QVERIFY(IsJetDatabase(path));
    QCOMPARE(SongFileVersion(path), SongFileVersion10);
    // A file cut short inside the header is not taken for one.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Ten bytes hold the four leading ones and "Standa", while the whole signature needs 4 + 15 =
    // 19.
    f.write(header.left(10));
    f.close();
    QVERIFY(!IsJetDatabase(path));
    QCOMPARE(SongFileVersion(path), NoSongFileVersion);
}

void SongFileTest::journalLeftByACrash() {
    // A copy taken halfway through a large write: the file holds half-written
    // pages and its journal the pages to put back, as after a crash.
    const QString path = freshFile(400);
    const QString crashed = m_dir.filePath(QStringLiteral("crashed.mdb"));
    {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
        // A cache of two pages makes SQLite write changed pages to the file before the transaction
        // ends, with the old contents kept in the journal. Version 7 is no known marker, so it
        // would show if it were left in place.
        db.exec("PRAGMA cache_size = 2; BEGIN; UPDATE \"Song list\" SET Version = 7, "
                "\"Stanza 1\" = \"Stanza 1\" || \"Stanza 1\"");
        QVERIFY(QFile::exists(path + QStringLiteral("-journal")));
        // Both copies are taken while the transaction is open; after the rollback the journal
        // would be gone.
        QVERIFY(QFile::copy(path, crashed));
        QVERIFY(
            QFile::copy(path + QStringLiteral("-journal"), crashed + QStringLiteral("-journal")));
        db.exec("ROLLBACK");
    }
    // SQLite finds the journal on opening and puts the old pages back, so the marker is 1 again.
    // Here, asking for the version does change the file, and the journal is removed afterwards.
    QCOMPARE(SongFileVersion(crashed), SongFileVersion15);
    QVERIFY(!QFile::exists(crashed + QStringLiteral("-journal")));
}

void SongFileTest::generatedFiles() {
    const QString path = freshFile(50);
    SongFile file;
    file.Open(path, DbConnection::ReadOnly);
    QCOMPARE(file.SongCount(), 50);
    DbTable songs = file.Songs(DbTable::StoredOrder);
    QCOMPARE(songs.FieldCount(), SongFileLayout::FieldCount);
    // The generator makes titles from IDs, so song 37 can be checked without reading the others.
    QVERIFY(SongFile::FindRecordId(songs, 37));
    QCOMPARE(songs.Text(SongFileLayout::Title), SongFileGenerator::TitleOf(37));
    QCOMPARE(trackingValue(path), QVariant(QStringLiteral(" 50")));
    DbTable byTitle = file.Songs();
    QStringList ordered = titles(byTitle);
    QStringList sorted = ordered;
    // The sort is stable, so titles that are equal apart from case keep their places, and the
    // comparison fails only where the file's order is really wrong.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(ordered, sorted);
    // If stored order and title order were the same, the check above would prove nothing about
    // sorting.
    QVERIFY(ordered != titles(songs));

    const QString old = m_dir.filePath(QStringLiteral("old.mdb"));
    SongFileGenerator::Write(old, 5, SongFileLayout::Version10);
    DbConnection db;
    db.Open(old, DbConnection::ReadOnly);
    QCOMPARE(DbTable(db, SongFileLayout::SongTable()).FieldCount(), SongFileLayout::FieldCount10);
    // The usage table has three columns in layout 1.0, against the five that the template file is
    // checked for in seededSongFiles().
    QCOMPARE(DbTable(db, SongFileLayout::UsageTable()).FieldCount(), 3);
}

void SongFileTest::seededSongFiles() {
    // Declared first, so that it is in place before the first ProgramFolder lookup and lasts until
    // the final one.
    TestHome home;
    const QString templ = ProgramFolder::File(QStringLiteral("template/template.mdb"));
    QCOMPARE(SongFileVersion(templ), SongFileVersion15);
    {
        SongFile file;
        file.Open(templ, DbConnection::ReadOnly);
        QCOMPARE(file.SongCount(), 1);
        DbTable songs = file.Songs();
        QVERIFY(songs.MoveFirst());
        QCOMPARE(songs.Field(SongFileLayout::RecordId).toLongLong(), 1);
        // Must not be below the ID of the one song the template holds.
        QVERIFY(RecordIdValue(trackingValue(templ)) >= 1);
        QCOMPARE(DbTable(file.Connection(), SongFileLayout::UsageTable()).FieldCount(), 5);
    }
    const QString sample = ProgramFolder::File(QStringLiteral("data/Songs.mdb"));
    QCOMPARE(SongFileVersion(sample), SongFileVersion15);
    SongFile file;
    file.Open(sample, DbConnection::ReadOnly);
    QVERIFY(file.SongCount() >= 15);
    DbTable songs = file.Songs();
    // Collects each ID once; the comparison with the song count after the loop fails if two songs
    // share one.
    QSet<qint64> ids;
    int withOrder = 0;
    for (bool ok = songs.MoveFirst(); ok; ok = songs.MoveNext()) {
        const SongRecord song = SongRecord::Read(songs);
        ids.insert(song.Field(SongFileLayout::RecordId).toLongLong());
        QCOMPARE(song.Field(SongFileLayout::VersionMarker), QVariant(qint64(1)));
        QVERIFY(!song.Text(SongFileLayout::Title).isEmpty());
        QVERIFY(!song.Text(SongFileLayout::Verse(1)).isEmpty());
        // Without a colon the field holds a hymnal number alone or nothing, by the rule that
        // songNumberField() checks.
        QVERIFY(!song.Text(SongFileLayout::SongNumber).contains(QLatin1Char(':')));
        if (!song.Text(SongFileLayout::PlayOrder).isEmpty()) {
            ++withOrder;
            // A play order that is present ends with a line end, also after its last entry.
            QVERIFY(song.Text(SongFileLayout::PlayOrder).endsWith(QLatin1String("\r\n")));
        }
    }
    QCOMPARE(ids.size(), file.SongCount());
    // Makes sure the check on the play order ran at least once.
    QVERIFY(withOrder > 0);
    // Otherwise the tracked number would lag behind the songs in the file.
    QVERIFY(RecordIdValue(trackingValue(sample)) >=
            RecordIdIssuer::LargestRecordId(file.Connection()));
    clsCategories categories;
    for (const char* cat : {"template/category.cat", "data/Songs.cat"}) {
        // The name has to be set before LoadCategories(), which takes no path; the same object
        // then serves for both files.
        categories.SetFileName(ProgramFolder::File(QString::fromLatin1(cat)));
        QVERIFY(categories.LoadCategories());
    }
}

void SongFileTest::songNumberField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("hymnal");
    QTest::addColumn<QString>("ccli");
    QTest::newRow("hymnal only") << "123"
                                 << "123"
                                 << "";
    QTest::newRow("ccli only") << ":4567"
                               << ""
                               << "4567";
    // The first colon separates the two numbers and later ones belong to the second: "12:34:56"
    // gives "12" and "34:56".
    QTest::newRow("first colon") << "12:34:56"
                                 << "12"
                                 << "34:56";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void SongFileTest::songNumberField() {
    QFETCH(QString, field);
    QFETCH(QString, hymnal);
    QFETCH(QString, ccli);
    QString h, c;
    SongRecord::SplitSongNumber(field, &h, &c);
    QCOMPARE(h, hymnal);
    QCOMPARE(c, ccli);
    if (!field.contains(QLatin1String("::")))
        QCOMPARE(SongRecord::JoinSongNumber(h, c), field);
}

QTEST_GUILESS_MAIN(SongFileTest)
#include "tst_songfile.moc"
