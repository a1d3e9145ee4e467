/*
 * Runs the song file's compact and repair actions on files made for each case and compares the
 * scripted message boxes with the expected titles and texts. The cases cover a sound file, a file
 * that is no database, one with an overwritten page and one whose index disagrees with its table.
 * Answers are queued in the prompter before the action asks for them, and its recorded questions
 * are read afterwards. Most tests call the message functions directly; the last goes through the
 * menu of the navigation window.
 */
#include "app/Main.h"
#include "app/SongFileMaintenanceMessages.h"
#include "app/frmStartup.h"
#include "core/FormRegistry.h"
#include "settings/clsOptions.h"
#include "songs/SongFileGenerator.h"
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
    // The path must not hold this table yet, since a plain CREATE TABLE throws on a second one.
    db.exec("CREATE TABLE \"Song list\" (\"Song name\" TEXT, \"Stanzas\" TEXT)");
    // One transaction spares a commit for each row. Leaving without the commit below would roll
    // all the inserts back.
    SQLite::Transaction t(db);
    SQLite::Statement insert(db, "INSERT INTO \"Song list\" VALUES (?, ?)");
    for (int i = 0; i < songs; ++i) {
        insert.bind(1, "Song " + std::to_string(i));
        insert.bind(2, std::string(2000, 'x'));
        insert.exec();
        // A statement that has been stepped must be reset before new values can be bound to it.
        insert.reset();
    }
    t.commit();
    // Rowids start at 1, so with 10 songs rows 2, 4, 6, 8 and 10 go, which are "Song 1" to "Song
    // 9" by odd number. SQLite keeps the emptied pages in the file until it is compacted.
    db.exec("DELETE FROM \"Song list\" WHERE rowid % 2 = 0");
}

} // namespace

class SongFileMaintenanceTest : public QObject {
    Q_OBJECT
private slots:
    void reportsTheResult_data();
    void reportsTheResult();
    void repairRecoversIntoANewFile();
    void repairSaysDamagedOnce();
    void menuCompactAndCancel();
};

void SongFileMaintenanceTest::reportsTheResult_data() {
    QTest::addColumn<bool>("repair");
    // The bytes to fill the file with in place of a database; an empty array asks for a sound song
    // file.
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<QString>("title");
    // The message, or for a failure its start up to SQLite's result code.
    QTest::addColumn<QString>("text");
    // SQLite expects its own header at the start of a file. This text is not it, so opening ends
    // in result code 26, SQLITE_NOTADB, which the failure rows look for.
    const QByteArray jet("Standard Jet DB");
    QTest::newRow("compact, sound file") << false << QByteArray() << "Success!"
                                         << "Compact operation successful!";
    QTest::newRow("compact, no database") << false << jet << "Compact error!"
                                          << "Compact aborted due to the following error: 26";
    // Nothing was damaged, so nothing was repaired: it says the file is whole.
    QTest::newRow("repair, sound file")
        << true << QByteArray() << "Success!"
        << "The song file was checked and is whole: nothing needed repairing.";
    QTest::newRow("repair, no database")
        << true << jet << "Repair error!"
        << "The following error occured when trying to repair your song file: \r\n26";
}

void SongFileMaintenanceTest::reportsTheResult() {
    QFETCH(bool, repair);
    QFETCH(QByteArray, damage);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    if (damage.isEmpty()) {
        MakeSongFile(path, 10);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 15 characters repeated 500 times make 7500 bytes, well past the 100 bytes of an SQLite
        // header. The file is closed at the end of this block, before the action opens it.
        file.write(damage.repeated(500));
    }
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    const bool done = repair ? SongFileMaintenanceMessages::Repair(path)
                             : SongFileMaintenanceMessages::Compact(path);
    QCOMPARE(done, damage.isEmpty());
    // Exactly one box may have come. A mismatch returns from the test here, so the index 0 below
    // is within range.
    QCOMPARE(prompter.Titles(), QStringList({title}));
    const QString shown = prompter.Questions()[0].text;
    if (done)
        QCOMPARE(shown, text);
    else
        QVERIFY2(shown.startsWith(text), qPrintable(shown));
}

// A damaged song file: what can be read comes back in a new file beside it,
// and the user hears how many songs and where.
void SongFileMaintenanceTest::repairRecoversIntoANewFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    SongFileGenerator::Write(path, 120);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The integer divisions round down to the start of a 4096-byte page near the middle:
        // 102400 bytes are 25 pages, 25 / 2 is 12, and the offset is 49152. With two pages or more
        // this spares the first one, which holds the header.
        QVERIFY(file.seek(file.size() / 4096 / 2 * 4096));
        // One page is overwritten in place, so the file keeps its length.
        file.write(QByteArray(4096, '\x5a'));
    }
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    // Repair also returns true for a damaged file whose songs were recovered; the title tells this
    // apart from a file found whole.
    QVERIFY(SongFileMaintenanceMessages::Repair(path));
    QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Song file recovered!")});
    const QString shown = prompter.Questions()[0].text;
    const QString recovered = dir.filePath(QStringLiteral("Songs recovered.mdb"));
    QVERIFY2(
        shown.startsWith(QStringLiteral("The song file ") + path + QStringLiteral(" is damaged")),
        qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral(" came back into the new song file ") + recovered),
             qPrintable(shown));
    QVERIFY(QFileInfo::exists(recovered));
}

// A file whose check finds a fault (an index that no longer matches its
// table): the message names the fault after saying once that the file is
// damaged.
void SongFileMaintenanceTest::repairSaysDamagedOnce() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    SongFileGenerator::Write(path, 20);
    {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
        // SQLite refuses an UPDATE of sqlite_master unless this is switched on for the connection.
        db.exec("PRAGMA writable_schema=ON");
        // Only the stored definition changes; the index's entries stay as they were built, so they
        // no longer fit it. The connection closes with this block, and the repair reads the
        // altered definition afresh.
        db.exec("UPDATE sqlite_master SET sql = 'CREATE INDEX \"Song\" ON \"Song list\" "
                "(\"Song category\" COLLATE NOCASE)' WHERE type = 'index' AND name = 'Song'");
    }
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    QVERIFY(SongFileMaintenanceMessages::Repair(path));
    QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Song file recovered!")});
    const QString shown = prompter.Questions()[0].text;
    QVERIFY2(
        shown.startsWith(QStringLiteral("The song file ") + path + QStringLiteral(" is damaged: ")),
        qPrintable(shown));
    // The fault's own text is joined to the opening sentence, and must not bring the same words a
    // second time.
    QCOMPARE(shown.count(QStringLiteral("is damaged")), 1);
    QVERIFY2(shown.contains(QStringLiteral("index")), qPrintable(shown));
}

void SongFileMaintenanceTest::menuCompactAndCancel() {
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions::WriteMissingSettingsFiles();
    RegisterProgramForms(ProgramLinks(), ProgramWindowLinks());
    auto* nav = LoadFormAs<frmStartup>(QStringLiteral("frmStartup"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    MakeSongFile(path, 10);
    // The first run is cancelled at the file question and must end there; the second gets a path
    // and then an OK for its result.
    prompter.AnswerCancel();
    nav->Form().mnuCompact->trigger();
    prompter.AnswerText(path);
    prompter.AnswerMsgBox(vbOK);
    nav->Form().mnuCompact->trigger();
    QCOMPARE(prompter.Questions()[0].title, QStringLiteral("Select song file to compact"));
    // One question from the cancelled run and two from the completed one. A message after the
    // cancel would make it four, and question 2 would no longer be the result.
    QCOMPARE(prompter.Questions().size(), size_t(3));
    QCOMPARE(prompter.Questions()[2].text, QStringLiteral("Compact operation successful!"));
    QCOMPARE(prompter.Questions()[2].title, QStringLiteral("Success!"));
    ShutDown();
    // The windows' pending deletions are carried out here, before the locals go in reverse order:
    // the folder, the prompter and last the home.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(SongFileMaintenanceTest)
#include "tst_songfilemaintenance.moc"
