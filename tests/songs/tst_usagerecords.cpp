/*
 * Checks that RecordSongUsage adds one row to the usage table of a song file, or none, or throws
 * DbError, depending on its input. init gives each test a newly generated file of five songs and a
 * stopped clock, and cleanup takes the clock back. The tests then damage or alter the file through
 * sql where needed, record a use, and read the table back through usageRows. Both helpers open
 * connections of their own, so what they see is what reached the file.
 */
#include "platform/Clock.h"
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "platform/Services.h"
#include "songs/SongFile.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileLayout.h"
#include "songs/UsageRecords.h"

#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>

namespace {
// Stands still, so the date and time texts of a row can be compared exactly.
struct FixedClock : Clock {
    QDateTime now{QDate(2026, 12, 14), QTime(10, 30, 0)};
    QDateTime Now() override { return now; }
};

// An empty table makes MoveFirst false and gives an empty list, which the tests take as "nothing
// recorded".
QList<QVariantList> usageRows(const QString& path) {
    DbConnection db;
    db.Open(path, DbConnection::ReadOnly);
    DbTable usage(db, SongFileLayout::UsageTable());
    QList<QVariantList> rows;
    for (bool ok = usage.MoveFirst(); ok; ok = usage.MoveNext())
        rows << usage.Values();
    return rows;
}

// Goes past the program's own database classes. exec runs several statements parted by semicolons,
// and a missing file is an error, because the flags do not ask for its creation.
void sql(const QString& path, const char* statement) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    db.exec(statement);
}
} // namespace

class UsageRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void appendsOneRow_data();
    void appendsOneRow();
    void nothingWhileAMacroPlays();
    void unknownIdRecordsNothing();
    void firstMatchInStoredOrder();
    void idsCompareByNumber();
    void failuresReachTheCaller();
    void anotherConnectionStaysUsable();

private:
    QString m_path;
    QTemporaryDir m_dir;
    FixedClock m_clock;
    // Numbers the files, usage1.mdb, usage2.mdb and so on, so that no test or data row meets rows
    // left by an earlier one.
    int m_files = 0;
};

void UsageRecordsTest::init() {
    m_path = m_dir.filePath(QStringLiteral("usage%1.mdb").arg(++m_files));
    SongFileGenerator::Write(m_path, 5);
    Services::SetClock(&m_clock);
}

// Runs after a failed test as well, so Services does not keep a pointer to m_clock beyond the
// test.
void UsageRecordsTest::cleanup() {
    Services::SetClock(nullptr);
}

void UsageRecordsTest::appendsOneRow_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    QTest::newRow("projection") << "Projection" << 1;
    QTest::newRow("three printed copies") << "Printout" << 3;
    QTest::newRow("clipboard") << "Copy to clipboard" << 1;
    // Kind and count are stored as given: an unfamiliar word, zero and a negative number must all
    // come back unchanged.
    QTest::newRow("other word, zero") << "Rehearsal" << 0;
    QTest::newRow("negative count") << "Printout" << -2;
}

void UsageRecordsTest::appendsOneRow() {
    QFETCH(QString, kind);
    QFETCH(int, count);
    RecordSongUsage(m_path, 4, kind, qint16(count), false);
    const auto rows = usageRows(m_path);
    // Must precede rows[0]: a failed comparison leaves the slot before an empty list is indexed.
    QCOMPARE(rows.size(), 1);
    // The row carries the song's title rather than its number, then date, time, kind and count.
    const QVariantList expected{SongFileGenerator::TitleOf(4), QStringLiteral("2026-12-14"),
                                QStringLiteral("10:30:00"), kind, qint64(count)};
    QCOMPARE(rows[0], expected);
    // Two uses within one second are two rows.
    RecordSongUsage(m_path, 4, kind, qint16(count), false);
    QCOMPARE(usageRows(m_path).size(), 2);
}

// The last argument says that a macro is playing. It has to be tested before the file is opened,
// since the missing file would otherwise throw, as failuresReachTheCaller shows.
void UsageRecordsTest::nothingWhileAMacroPlays() {
    RecordSongUsage(m_path, 1, QStringLiteral("Projection"), 1, true);
    RecordSongUsage(m_path, 1, QStringLiteral("Printout"), 1, true);
    QVERIFY(usageRows(m_path).isEmpty());
    // Not even a missing file is looked at.
    RecordSongUsage(m_dir.filePath(QStringLiteral("missing.mdb")), 1, QStringLiteral("Projection"),
                    1, true);
}

// An unknown number in a filled song list is passed over silently, whereas an empty list throws.
void UsageRecordsTest::unknownIdRecordsNothing() {
    RecordSongUsage(m_path, 99, QStringLiteral("Projection"), 1, false);
    QVERIFY(usageRows(m_path).isEmpty());
}

void UsageRecordsTest::firstMatchInStoredOrder() {
    // Songs 3 and 5 now share number 3, and the fifth would come first by title. The title of song
    // 3 is expected, so stored order decides.
    sql(m_path, "UPDATE \"Song list\" SET \"Record ID\" = 3 WHERE rowid = 5; "
                "UPDATE \"Song list\" SET \"Song\" = 'Aaa first by title' WHERE rowid = 5");
    RecordSongUsage(m_path, 3, QStringLiteral("Projection"), 1, false);
    const auto rows = usageRows(m_path);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0].toString(), SongFileGenerator::TitleOf(3));
}

void UsageRecordsTest::idsCompareByNumber() {
    // The copy made by CREATE TABLE AS SELECT has none of the original's keys and constraints.
    // Compared as text, '012' and '12' differ; as numbers they are equal, so a use of song 12 must
    // find the second row.
    sql(m_path, "CREATE TABLE t AS SELECT * FROM \"Song list\"; DROP TABLE \"Song list\"; "
                "ALTER TABLE t RENAME TO \"Song list\"; "
                "UPDATE \"Song list\" SET \"Record ID\" = '012' WHERE rowid = 2;");
    RecordSongUsage(m_path, 12, QStringLiteral("Projection"), 1, false);
    const auto rows = usageRows(m_path);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0].toString(), SongFileGenerator::TitleOf(2));
}

void UsageRecordsTest::failuresReachTheCaller() {
    const QString missing = m_dir.filePath(QStringLiteral("missing.mdb"));
    QVERIFY_THROWS_EXCEPTION(DbError,
                             RecordSongUsage(missing, 1, QStringLiteral("Projection"), 1, false));
    // The failed open must not leave a new empty file behind.
    QVERIFY(!QFileInfo::exists(missing));
    sql(m_path, "DELETE FROM \"Song list\"");
    QVERIFY_THROWS_EXCEPTION(DbError,
                             RecordSongUsage(m_path, 1, QStringLiteral("Projection"), 1, false));
    // A version 1.0 usage table has no room for the kind and count: no row at all.
    const QString old = m_dir.filePath(QStringLiteral("old%1.mdb").arg(m_files));
    SongFileGenerator::Write(old, 2, SongFileLayout::Version10);
    QVERIFY_THROWS_EXCEPTION(DbError,
                             RecordSongUsage(old, 1, QStringLiteral("Projection"), 1, false));
    QVERIFY(usageRows(old).isEmpty());
    // The connection has to be closed on the way out of the exception too.
    QCOMPARE(DbConnection::OpenConnections(old), 0);
}

void UsageRecordsTest::anotherConnectionStaysUsable() {
    // The console keeps its own connection while songs are recorded.
    SongFile console;
    console.Open(m_path);
    DbTable songs = console.Songs();
    QVERIFY(songs.MoveFirst());
    const QString title = songs.Text(SongFileLayout::Title);
    RecordSongUsage(m_path, 2, QStringLiteral("Projection"), 1, false);
    // The console still stands on its first song after the other connection has written. Its own
    // update needs the write lock, so a transaction left open by RecordSongUsage would make it
    // fail.
    songs.Edit();
    songs.SetField(SongFileLayout::OperatorNotes, QStringLiteral("notes"));
    songs.Update();
    QCOMPARE(songs.Text(SongFileLayout::Title), title);
    QCOMPARE(usageRows(m_path).size(), 1);
}

QTEST_GUILESS_MAIN(UsageRecordsTest)
#include "tst_usagerecords.moc"
