#include "app/Main.h"
#include "app/SongFileMaintenance.h"
#include "app/frmStartup.h"
#include "core/FormRegistry.h"
#include "settings/clsOptions.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace {

// A small song file: one table of songs, some deleted so that compaction
// has something to give back.
void MakeSongFile(const QString& path, int songs) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE \"Song list\" (\"Song name\" TEXT, \"Stanzas\" TEXT)");
    SQLite::Transaction t(db);
    SQLite::Statement insert(db, "INSERT INTO \"Song list\" VALUES (?, ?)");
    for (int i = 0; i < songs; ++i) {
        insert.bind(1, "Song " + std::to_string(i));
        insert.bind(2, std::string(2000, 'x'));
        insert.exec();
        insert.reset();
    }
    t.commit();
    db.exec("DELETE FROM \"Song list\" WHERE rowid % 2 = 0");
}

int SongCount(const QString& path) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    return db.execAndGet("SELECT count(*) FROM \"Song list\"").getInt();
}

} // namespace

class SongFileMaintenanceTest : public QObject {
    Q_OBJECT
private slots:
    void compactShrinksAndKeepsTheSongs();
    void compactDeletesALeftOverScratchFile();
    void failedCompactLeavesAUsableSongFile();
    void repairReportsTheCheck_data();
    void repairReportsTheCheck();
    void menuCompactAndCancel();
};

void SongFileMaintenanceTest::compactShrinksAndKeepsTheSongs() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    MakeSongFile(path, 200);
    const qint64 before = QFileInfo(path).size();
    int code = 0;
    QString description;
    QVERIFY2(SongFileMaintenance::Compact(path, &code, &description), qPrintable(description));
    QVERIFY(QFileInfo(path).size() < before);
    QCOMPARE(SongCount(path), 100);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("TempComp.mdb"))));
}

void SongFileMaintenanceTest::compactDeletesALeftOverScratchFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    MakeSongFile(path, 10);
    QFile scratch(SongFileMaintenance::ScratchFileFor(path));
    QVERIFY(scratch.open(QIODevice::WriteOnly));
    scratch.write("left from a crash");
    scratch.close();
    QVERIFY(SongFileMaintenance::Compact(path, nullptr, nullptr));
    QCOMPARE(SongCount(path), 5);
    QVERIFY(!scratch.exists());
}

void SongFileMaintenanceTest::failedCompactLeavesAUsableSongFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    MakeSongFile(path, 20);
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();
    int code = 0;
    QString description;
    {
        // Another program holds the song file locked for writing.
        SQLite::Database other(path.toStdString(), SQLite::OPEN_READWRITE);
        other.exec("BEGIN EXCLUSIVE");
        QVERIFY(!SongFileMaintenance::Compact(path, &code, &description));
        other.exec("ROLLBACK");
    }
    QCOMPARE(code, SQLITE_BUSY);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), bytes);
    QCOMPARE(SongCount(path), 10);
    QVERIFY(!QFileInfo::exists(SongFileMaintenance::ScratchFileFor(path)));
}

void SongFileMaintenanceTest::repairReportsTheCheck_data() {
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<QString>("title");
    QTest::newRow("sound file") << QByteArray() << "Success!";
    QTest::newRow("no database") << QByteArray("Standard Jet DB") << "Repair error!";
}

void SongFileMaintenanceTest::repairReportsTheCheck() {
    QFETCH(QByteArray, damage);
    QFETCH(QString, title);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    if (damage.isEmpty()) {
        MakeSongFile(path, 10);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damage.repeated(500));
    }
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    SongFileMaintenance::RepairWithMessages(path);
    QCOMPARE(prompter.Titles(), QStringList({title}));
    const QString text = prompter.Questions()[0].text;
    if (damage.isEmpty())
        QCOMPARE(text, QStringLiteral("Repair successful!"));
    else
        QVERIFY(text.startsWith(
            "The following error occured when trying to repair your song file: \r\n26"));
}

void SongFileMaintenanceTest::menuCompactAndCancel() {
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions::WriteMissingSettingsFiles();
    RegisterProgramForms();
    auto* nav = LoadFormAs<frmStartup>(QStringLiteral("frmStartup"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    MakeSongFile(path, 10);
    prompter.AnswerCancel();
    nav->mnuCompact->trigger();
    prompter.AnswerText(path);
    prompter.AnswerMsgBox(vbOK);
    nav->mnuCompact->trigger();
    QCOMPARE(prompter.Questions()[0].title, QStringLiteral("Select song file to compact"));
    QCOMPARE(prompter.Questions().size(), size_t(3));
    QCOMPARE(prompter.Questions()[2].text, QStringLiteral("Compact operation successful!"));
    QCOMPARE(prompter.Questions()[2].title, QStringLiteral("Success!"));
    ShutDown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(SongFileMaintenanceTest)
#include "tst_songfilemaintenance.moc"
