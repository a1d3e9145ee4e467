#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "songs/SongFile.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileLayout.h"
#include "songs/SongFileMaintenance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace {

// A song file with every second song deleted, so that compaction has
// something to give back.
void MakeSongFile(const QString& path, int songs) {
    SongFileGenerator::Write(path, songs);
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    db.exec("DELETE FROM \"Song list\" WHERE \"Record ID\" % 2 = 0");
}

QStringList StoredTitles(const QString& path) {
    SongFile file;
    file.Open(path, DbConnection::ReadOnly);
    DbTable songs = file.Songs(DbTable::StoredOrder);
    QStringList titles;
    for (bool ok = songs.MoveFirst(); ok; ok = songs.MoveNext())
        titles << songs.Text(SongFileLayout::Title);
    return titles;
}

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Only the song file itself: no scratch file, journal or copy left beside it.
QStringList FolderEntries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class SongFileMaintenanceTest : public QObject {
    Q_OBJECT
private slots:
    void compactShrinksAndKeepsEverySong();
    void compactLeavesAFileOfTheScratchNameAlone();
    void compactKeepsThePermissions_data();
    void compactKeepsThePermissions();
    void failedCompactLeavesTheFileAsItWas_data();
    void failedCompactLeavesTheFileAsItWas();
    void compactLeavesAWriteUnderWayAlone();
    void check_data();
    void check();
    void checkRollsBackAJournalLeftByACrash();
};

void SongFileMaintenanceTest::compactShrinksAndKeepsEverySong() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    MakeSongFile(path, 300);
    const QStringList before = StoredTitles(path);
    QCOMPARE(before.size(), 150);
    const qint64 size = QFileInfo(path).size();
    int code = 0;
    QString description;
    QVERIFY2(SongFileMaintenance::Compact(path, &code, &description), qPrintable(description));
    QVERIFY(QFileInfo(path).size() < size);
    QCOMPARE(StoredTitles(path), before);
    QCOMPARE(FolderEntries(dir), QStringList{QStringLiteral("Songs.mdb")});
}

// A file of the user's under the name older versions gave their scratch
// file is the user's: the compact neither takes nor removes it.
void SongFileMaintenanceTest::compactLeavesAFileOfTheScratchNameAlone() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    MakeSongFile(path, 10);
    const QString users = dir.filePath(QStringLiteral("TempComp.mdb"));
    WriteFile(users, "the user's own");
    QVERIFY(SongFileMaintenance::Compact(path, nullptr, nullptr));
    QCOMPARE(StoredTitles(path).size(), 5);
    QCOMPARE(FolderEntries(dir),
             (QStringList{QStringLiteral("Songs.mdb"), QStringLiteral("TempComp.mdb")}));
    QFile kept(users);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the user's own"));
}

void SongFileMaintenanceTest::compactKeepsThePermissions_data() {
    QTest::addColumn<int>("permissions");
    QTest::newRow("owner only") << int(QFile::ReadOwner | QFile::WriteOwner);
    QTest::newRow("group writes") << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                         QFile::WriteGroup);
    QTest::newRow("everybody reads")
        << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void SongFileMaintenanceTest::compactKeepsThePermissions() {
    QFETCH(int, permissions);
    const auto wanted = QFile::Permissions(permissions);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    MakeSongFile(path, 10);
    QVERIFY(QFile::setPermissions(path, wanted));
    QString description;
    QVERIFY2(SongFileMaintenance::Compact(path, nullptr, &description), qPrintable(description));
    // QFile reports the owner's bits once more as the user's.
    const auto mask = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                      QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                      QFile::ExeOther;
    QCOMPARE(QFile::permissions(path) & mask, wanted);
}

void SongFileMaintenanceTest::failedCompactLeavesTheFileAsItWas_data() {
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("code");
    QTest::newRow("open in this program") << "open" << SQLITE_BUSY;
    QTest::newRow("locked by another program") << "locked" << SQLITE_BUSY;
    QTest::newRow("not a database") << "garbage" << SQLITE_NOTADB;
    QTest::newRow("missing") << "missing" << SQLITE_CANTOPEN;
}

void SongFileMaintenanceTest::failedCompactLeavesTheFileAsItWas() {
    QFETCH(QString, cause);
    QFETCH(int, code);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    if (cause == QLatin1String("garbage"))
        WriteFile(path, QByteArray(5000, 'g'));
    else if (cause != QLatin1String("missing"))
        MakeSongFile(path, 20);
    const QByteArray before = Contents(path);
    int reported = 0;
    QString description;
    if (cause == QLatin1String("open")) {
        SongFile open;
        open.Open(path, DbConnection::ReadOnly);
        QVERIFY(!SongFileMaintenance::Compact(path, &reported, &description));
    } else if (cause == QLatin1String("locked")) {
        SQLite::Database other(path.toStdString(), SQLite::OPEN_READWRITE);
        other.exec("BEGIN EXCLUSIVE");
        QVERIFY(!SongFileMaintenance::Compact(path, &reported, &description));
        other.exec("ROLLBACK");
    } else {
        QVERIFY(!SongFileMaintenance::Compact(path, &reported, &description));
    }
    QCOMPARE(reported, code);
    QVERIFY(!description.isEmpty());
    QCOMPARE(Contents(path), before);
    if (cause == QLatin1String("missing"))
        QCOMPARE(FolderEntries(dir), QStringList());
    else
        QCOMPARE(FolderEntries(dir), QStringList{QStringLiteral("Songs.mdb")});
    if (cause == QLatin1String("open") || cause == QLatin1String("locked"))
        QCOMPARE(StoredTitles(path).size(), 10);
}

void SongFileMaintenanceTest::compactLeavesAWriteUnderWayAlone() {
    // Another program has begun a write: compacting would rename a copy
    // without it over the file, and its commit would go into the file
    // replaced. The compaction waits, then gives up, and the write stays.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    MakeSongFile(path, 20);
    SQLite::Database other(path.toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN IMMEDIATE");
    other.exec("DELETE FROM \"Song list\" WHERE rowid IN "
               "(SELECT rowid FROM \"Song list\" LIMIT 3)");
    int code = 0;
    QString description;
    QVERIFY(!SongFileMaintenance::Compact(path, &code, &description));
    QCOMPARE(code, SQLITE_BUSY);
    QCOMPARE(description, DbConnection::WriterBusyText(path));
    other.exec("COMMIT");
    QCOMPARE(StoredTitles(path).size(), 7);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Songs.mdb")});
}

void SongFileMaintenanceTest::check_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<int>("code");
    QTest::newRow("sound") << "sound" << true << 0;
    QTest::newRow("pages overwritten") << "damaged" << false << SQLITE_CORRUPT;
    QTest::newRow("Jet header") << "jet" << false << SQLITE_NOTADB;
    QTest::newRow("missing") << "missing" << false << SQLITE_CANTOPEN;
}

void SongFileMaintenanceTest::check() {
    QFETCH(QString, file);
    QFETCH(bool, sound);
    QFETCH(int, code);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    if (file == QLatin1String("sound") || file == QLatin1String("damaged"))
        MakeSongFile(path, 200);
    if (file == QLatin1String("damaged")) {
        // Pages overwritten halfway through the file.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.size() > 4096 * 8);
        f.seek(4096 * 3);
        f.write(QByteArray(4096 * 4, '\x07'));
    } else if (file == QLatin1String("jet")) {
        WriteFile(path, QByteArray("Standard Jet DB").repeated(500));
    }
    const QByteArray before = Contents(path);
    int reported = 0;
    QString description;
    QCOMPARE(SongFileMaintenance::Check(path, &reported, &description), sound);
    QCOMPARE(reported, code);
    QCOMPARE(description.isEmpty(), sound);
    // Checking writes nothing, and creates no file.
    QCOMPARE(Contents(path), before);
    QCOMPARE(QFileInfo::exists(path), file != QLatin1String("missing"));
}

void SongFileMaintenanceTest::checkRollsBackAJournalLeftByACrash() {
    // The file and its journal as a kill in the middle of a transaction
    // leaves them: copied while the writer holds its changes uncommitted.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    const QString crashed = dir.filePath(QStringLiteral("Crashed.mdb"));
    MakeSongFile(path, 200);
    const QStringList titles = StoredTitles(path);
    {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
        db.exec("PRAGMA cache_size=1");
        db.exec("BEGIN");
        db.exec("DELETE FROM \"Song list\"");
        QVERIFY(QFile::exists(path + "-journal"));
        QVERIFY(QFile::copy(path, crashed));
        QVERIFY(QFile::copy(path + "-journal", crashed + "-journal"));
        db.exec("ROLLBACK");
    }
    int reported = 0;
    QString description;
    QVERIFY2(SongFileMaintenance::Check(crashed, &reported, &description), qPrintable(description));
    QVERIFY(!QFile::exists(crashed + "-journal"));
    QCOMPARE(StoredTitles(crashed), titles);
}

QTEST_GUILESS_MAIN(SongFileMaintenanceTest)
#include "tst_songfilemaintenance.moc"
