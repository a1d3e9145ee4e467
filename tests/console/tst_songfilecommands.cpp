/*
 * Runs the console's print, search and statistics commands and checks what reaches the printer,
 * the song file's usage records and the user. The printout text is checked directly on a
 * SongRecord; the other tests work on an opened console. They script the prompter's answers before
 * the click that asks for them, then compare printer jobs, "Printout" records and the questions
 * asked. The tests share the options held by clsOptions::Instance(), so those that depend on usage
 * tracking set it themselves, and the instance is released after the last test.
 */
#include "tests/console/ConsoleRig.h"

#include "console/SongFileCommands.h"
#include "core/FormRegistry.h"
#include "core/FormatWindowLink.h"
#include "core/SongSearchWindow.h"
#include "editor/frmSearch.h"
#include "platform/DbError.h"
#include "songs/SongRecord.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/Waits.h"

#include <QFileInfo>
#include <QTest>

namespace {

using L = SongFileLayout;
using Fields = QList<std::pair<int, QString>>;
const QString Song = QStringLiteral("Amazing Grace");

// Stands in for the format window and turns each call into one line of text, such as "copy
// Songs.mdb 7" for record 7. The folder is cut off the file name, so the expected text does not
// depend on where the test home lies.
class FakeFormatWindow : public FormatWindowLink {
public:
    void SetupForPrint(const QString& file, qint32 id, QWidget*) override {
        log << QStringLiteral("print %1 %2").arg(QFileInfo(file).fileName()).arg(id);
    }
    void SetupForCopy(const QString& file, qint32 id, QWidget*) override {
        log << QStringLiteral("copy %1 %2").arg(QFileInfo(file).fileName()).arg(id);
    }
    QStringList log;
};

class PrintRig : public LiveConsoleRig {
public:
    // Opens the console at once, so a test that has to change options or the song file name before
    // opening needs LiveConsoleRig itself. The printer member is already constructed when Open()
    // runs, because members are initialised before the constructor's body.
    explicit PrintRig(const LinkChooser& choose = {}) : LiveConsoleRig(choose) { Open(); }
    SongFileCommands& Commands() const { return console->FileCommands(); }
    RecordingPrinter printer;
};

} // namespace

// The console's printouts, search and song file statistics.
class tst_SongFileCommands : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() { clsOptions::ReleaseInstance(); }
    void printoutText_data();
    void printoutText();
    void quickPrintRecordsOneUse_data();
    void quickPrintRecordsOneUse();
    void nothingPrintedNothingRecorded_data();
    void nothingPrintedNothingRecorded();
    void refusedRecordReportedOncePerFile();
    void formattedHandsTheSongOver_data();
    void formattedHandsTheSongOver();
    void searchOpensBesideTheConsoleUntilDone();
    void statsCountTheSongList();
    void statsSayNothingWithoutASongFile_data();
    void statsSayNothingWithoutASongFile();
};

void tst_SongFileCommands::printoutText_data() {
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("text");
    using F = Fields;
    QTest::newRow("title alone") << F{{L::Title, "Be Still"}} << "Be Still\n\n\n\n";
    // The song number field holds number and licence around a colon: "12:34567" prints as "12",
    // and the licence appears nowhere in the text.
    QTest::newRow("number, licence, key, author, year, publisher")
        << F{{L::Title, "Be Still"},  {L::SongNumber, "12:34567"}, {L::Key, "G"},
             {L::Author, "K. Jones"}, {L::Copyright, "1990"},      {L::Publisher, "Hope"},
             {L::Verse(1), "v one"}}
        << "12  Be Still  (G)  By: K. Jones\n\nVerse 1\nv one\n\n\n\nCopyright 1990 Hope";
    QTest::newRow("number without licence")
        << F{{L::Title, "Be Still"}, {L::SongNumber, "45"}} << "45  Be Still\n\n\n\n";
    // With nothing before the colon the heading starts at the title, without the two spaces that
    // otherwise follow a number.
    QTest::newRow("licence without number")
        << F{{L::Title, "Be Still"}, {L::SongNumber, ":34567"}} << "Be Still\n\n\n\n";
    QTest::newRow("year without publisher")
        << F{{L::Title, "T"}, {L::Copyright, "2001"}} << "T\n\n\n\nCopyright 2001";
    // Empty parts are skipped; verses, choruses, bridges in that order,
    // each part's own lines as stored.
    QTest::newRow("parts in their order")
        << F{{L::Title, "T"},      {L::Bridge(2), "b2"},
             {L::Chorus(1), "c1"}, {L::Verse(3), "v3\r\nline"},
             {L::Verse(1), "v1"},  {L::Verse(12), "v12"},
             {L::Chorus(5), "c5"}, {L::PlayOrder, "Bridge 2\r\nChorus 1\r\n"}}
        << "T\n\nVerse 1\nv1\n\nVerse 3\nv3\r\nline\n\nVerse 12\nv12\n\nChorus 1\nc1\n\n"
           "Chorus 5\nc5\n\nBridge 2\nb2\n\n\n\n";
}

void tst_SongFileCommands::printoutText() {
    QFETCH(Fields, fields);
    QFETCH(QString, text);
    // PrintoutText is static and needs only the record, so no console or song file is set up here.
    // Fields a row leaves out stay as a new SongRecord has them.
    SongRecord song;
    for (const auto& [field, value] : fields)
        song.SetField(field, value);
    QCOMPARE(SongFileCommands::PrintoutText(song), text);
}

void tst_SongFileCommands::quickPrintRecordsOneUse_data() {
    QTest::addColumn<bool>("tracking");
    QTest::addColumn<int>("records");
    QTest::newRow("tracking on") << true << 1;
    QTest::newRow("tracking off") << false << 0;
}

// Three copies: three jobs of the song's text, one use of count 1.
void tst_SongFileCommands::quickPrintRecordsOneUse() {
    QFETCH(bool, tracking);
    QFETCH(int, records);
    PrintRig rig;
    rig.OpenSong(Song);
    // Set after the song is opened and before the click, so the command has to read the option
    // when it prints.
    clsOptions::Instance().Tracking.CCLITrackingEnable = tracking;
    rig.prompter.AnswerPrint(3);
    rig.Commands().mnuPrintSong_Click();
    QCOMPARE(rig.printer.EndedJobs(), 3);
    // filter() keeps the lines containing the title, so this also fails if the title is printed
    // twice within one job.
    QVERIFY(rig.printer.Lines(0).filter(Song).size() == 1);
    QVERIFY(rig.printer.Lines(0).contains(QStringLiteral("Verse 1")));
    // Jobs count from 0: the third copy must match the first line for line.
    QCOMPARE(rig.printer.Lines(2), rig.printer.Lines(0));
    QCOMPARE(ConsoleFixture::UsageRecords(rig.SongFile(), "Printout"), records);
    // The print dialog counts as a question but adds no title, so an empty list means that no
    // message box came up.
    QCOMPARE(rig.prompter.Titles(), QStringList{});
}

void tst_SongFileCommands::nothingPrintedNothingRecorded_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("no song") << "no song";
    QTest::newRow("print dialog cancelled") << "cancel";
    QTest::newRow("printer fails") << "printer";
}

void tst_SongFileCommands::nothingPrintedNothingRecorded() {
    QFETCH(QString, how);
    PrintRig rig;
    // Tracking is on in every row; otherwise the missing "Printout" record could simply come from
    // tracking being off.
    clsOptions::Instance().Tracking.CCLITrackingEnable = true;
    if (how != "no song")
        rig.OpenSong(Song);
    // Opening the song may itself write a "Projection" record, so the count is taken after that
    // and must stay the same through the print command.
    const int projections = ConsoleFixture::UsageRecords(rig.SongFile(), "Projection");
    if (how == "cancel")
        rig.prompter.AnswerCancel();
    if (how == "printer") {
        // From job 1 on means that not even the first copy ends, hence 0 ended jobs although two
        // are asked for. One OK is scripted because the failure is reported once, not once per
        // copy.
        rig.printer.failFromJob = 1;
        rig.prompter.AnswerPrint(2);
        rig.prompter.AnswerMsgBox(vbOK);
    }
    rig.Commands().mnuPrintSong_Click();
    QCOMPARE(rig.printer.EndedJobs(), 0);
    QCOMPARE(ConsoleFixture::UsageRecords(rig.SongFile(), "Printout"), 0);
    QCOMPARE(ConsoleFixture::UsageRecords(rig.SongFile(), "Projection"), projections);
    // A scripted answer left over would mean that an expected dialog or message never came.
    QVERIFY(rig.prompter.ScriptDone());
    // Without a song the command stops before the print dialog; in the other two rows at least
    // that dialog must have been asked.
    QCOMPARE(rig.prompter.Questions().empty(), how == "no song");
}

// A song file that refuses the record is said once; the printouts go on.
void tst_SongFileCommands::refusedRecordReportedOncePerFile() {
    PrintRig rig;
    rig.OpenSong(Song);
    clsOptions::Instance().Tracking.CCLITrackingEnable = true;
    int tries = 0;
    // Replaces the writer of usage records with one that counts its calls and then fails, so the
    // test can tell a record that was not tried from one that was tried and refused.
    rig.console->Usage().UseWriter([&tries](const QString&, qint32, const QString&, qint16) {
        ++tries;
        throw DbError(QStringLiteral("disk full"));
    });
    rig.prompter.AnswerPrint(1);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.Commands().mnuPrintSong_Click();
    // No second message box is scripted: the second refusal has to pass in silence.
    rig.prompter.AnswerPrint(1);
    rig.Commands().mnuPrintSong_Click();
    QCOMPARE(rig.printer.EndedJobs(), 2);
    // Only the message is held back after the first failure. The second printout still tries to
    // write its record, so tries reaches 2 while one title is listed.
    QCOMPARE(tries, 2);
    QCOMPARE(rig.prompter.Titles(), QStringList{"Song usage tracking error!"});
    for (const auto& asked : rig.prompter.Questions())
        if (asked.kind == QLatin1String("MsgBox"))
            QVERIFY(asked.text.contains("disk full"));
}

void tst_SongFileCommands::formattedHandsTheSongOver_data() {
    QTest::addColumn<bool>("copy");
    QTest::newRow("Print formatted") << false;
    QTest::newRow("Copy formatted") << true;
}

// The format window gets the current song, to print or to copy; without a
// song nothing is handed over.
void tst_SongFileCommands::formattedHandsTheSongOver() {
    QFETCH(bool, copy);
    // Declared before the rig so that it is destroyed after it; the console's links hold a plain
    // pointer to this object.
    FakeFormatWindow format;
    PrintRig rig([&format](WindowLinkStandIns& links) { links.Format = &format; });
    const auto click = [&] {
        if (copy)
            rig.Commands().mnuCopyFormatted_Click();
        else
            rig.Commands().mnuPrintFormatted_Click();
    };
    // The first click comes before any song is open. The single entry compared at the end also
    // shows that this click was not kept and carried out later.
    click();
    QVERIFY(format.log.isEmpty());
    rig.OpenSong(Song);
    click();
    QCOMPARE(format.log, QStringList{QStringLiteral("%1 Songs.mdb %2")
                                         .arg(copy ? "copy" : "print")
                                         .arg(rig.console->Position().Song().CurrentRecordID)});
}

// The search window opens beside the console for its song file, handing a
// chosen song back to it; the console's Done unloads it.
void tst_SongFileCommands::searchOpensBesideTheConsoleUntilDone() {
    PrintRig rig;
    // The console finds the search window by its form name, so the test has to register what
    // creates it before the menu click.
    RegisterForm(SongSearchWindow::FormName(), [] { return new frmSearch; });
    // Switched on first so that the check after the click can see the search command switch it
    // off.
    rig.console->Marks().SetPlayFlash(true);
    rig.Commands().mnuSearch_Click();
    QVERIFY(!rig.console->Marks().PlayFlash());
    // The cast gives null both when no form of that name is open and when it is of another class,
    // so one check covers both.
    auto* search = dynamic_cast<frmSearch*>(FindForm(SongSearchWindow::FormName()));
    QVERIFY(search);
    QTRY_VERIFY_WITH_TIMEOUT(search->isVisible(), EventTimeoutMs);
    // QCOMPARE wants both sides of one type, and the cast also gives the address of the receiver
    // part within the console object, which can differ from the console's own.
    QCOMPARE(search->Search().Receiver(), static_cast<SearchedSongReceiver*>(rig.console.get()));
    rig.console->Done();
    QVERIFY(!FindForm(SongSearchWindow::FormName()));
    // Carries out pending deleteLater() calls now, while the rig still exists, instead of leaving
    // them for an event loop that does not run here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(rig.prompter.Questions().empty());
}

void tst_SongFileCommands::statsCountTheSongList() {
    PrintRig rig;
    rig.prompter.AnswerMsgBox(vbOK);
    // No song is opened before this: the statistics are about the song file, not the current song.
    rig.Commands().mnuStats_Click();
    QCOMPARE(rig.prompter.Titles(), QStringList{"Current stats for Songs"});
    const auto& asked = rig.prompter.Questions().front();
    QCOMPARE(asked.style, int(vbInformation));
    // The message separates its lines with a lone carriage return, character 13, so splitting at a
    // line feed would give one line instead of three.
    const QStringList lines = asked.text.split(QChar(13));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("Total songs: %1").arg(rig.Songs().Titles().size()));
    QCOMPARE(lines[1], QStringLiteral("FileSize: %1 bytes").arg(QFileInfo(rig.SongFile()).size()));
    QVERIFY(lines[2].startsWith(QStringLiteral("Last saved: ")));
    // "Last saved: " is 12 characters long, so anything longer shows that a time follows the
    // label.
    QVERIFY(lines[2].size() > 12);
}

void tst_SongFileCommands::statsSayNothingWithoutASongFile_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("no song file") << "none";
    QTest::newRow("song file gone") << "gone";
}

void tst_SongFileCommands::statsSayNothingWithoutASongFile() {
    QFETCH(QString, how);
    PrintRig rig;
    // Both changes come after the console has opened and filled its list. The command must
    // therefore look at the song file as it is now and not rely on the list; no answer is
    // scripted, as no message is expected.
    if (how == "none")
        SetCurrentSongFileName(QString());
    else
        QVERIFY(QFile::remove(rig.SongFile()));
    rig.Commands().mnuStats_Click();
    QVERIFY(rig.prompter.Questions().empty());
}

QTEST_MAIN(tst_SongFileCommands)
#include "tst_songfilecommands.moc"
