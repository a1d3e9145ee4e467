/*
 * Drives the song tracking options without a window, against files in a test home, and checks
 * reports, purges, period checks, saving and closing. Each test builds a Rig, usually creates a
 * file, scripts the prompter's answers in the order the prompts will come, and calls an action. It
 * then looks at the prompts asked, the fake view, the options and the file. View and options are
 * shared with the UsageTrackingOptions object, so its effects show there. Edits made through its
 * Changed methods reach the options only when a closing or saving step applies them.
 */
#include "platform/DbConnection.h"
#include "settings/clsOptions.h"
#include "songs/SongFileHelpers.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "tests/usage/UsageFiles.h"
#include "usage/UsageFileConnection.h"
#include "usage/UsageTrackingOptions.h"
#include "usage/UsageTrackingOptionsView.h"

#include <QLocale>
#include <QTest>
#include <functional>

namespace {

// Takes the place of the dialog and records what it is told. ShowReport also counts the
// connections to path at that moment, so path has to be set before a report runs.
struct FakeView : UsageTrackingOptionsView {
    int shown = 0;
    bool unloaded = false;
    QStringList captions;
    QString reportText;
    QString reportCaption;
    // Stays -1 until a report is shown, which keeps that case apart from a report shown with no
    // connection open.
    int openWhileShown = -1;
    QString path;
    void ShowOptions(const UsageTrackingOptions&) override { ++shown; }
    void ShowCaption(const QString& caption) override { captions << caption; }
    void Unload() override { unloaded = true; }
    void ShowReport(const QString& text, const QString& caption) override {
        reportText = text;
        reportCaption = caption;
        openWhileShown = DbConnection::OpenConnections(path);
    }
    QWidget* DialogOwner() override { return nullptr; }
};

// The member order matters: path is built from home, and usage from options, view and connection,
// so each has to be declared after what it uses. Destruction runs the other way round.
struct Rig {
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions options;
    FakeView view;
    UsageFileConnection connection;
    UsageTrackingOptions usage{options, view, connection};
    QString path = home.File(QStringLiteral("data/Usage.mdb"));

    Rig() {
        view.path = path;
        // These direct writes do not mark the options as changed, which saveWithoutChanges relies
        // on. They have to come before Activate, since the boxes take their period from the
        // settings then and do not follow later writes.
        options.Tracking.CCLIAuditPeriodStart = QStringLiteral("1/1/2004");
        options.Tracking.CCLIAuditPeriodEnd = QStringLiteral("12/31/2004");
        usage.FirstActivate = true;
        usage.Activate();
    }
    // The report of the file, as Generate report with the file chosen.
    void Report() {
        prompter.AnswerText(path);
        usage.Report();
    }
};

enum class Setup {
    NullTitle,
    TooManyUses,
    Version10,
    JetHeader,
    TextFile,
    EmptyTable,
    NothingInPeriod,
    Cancelled,
    TooManySongs,
    EndBeforeStart,
};

void Prepare(Rig& rig, Setup setup) {
    const QString& path = rig.path;
    switch (setup) {
    case Setup::NullTitle:
        UsageFiles::Create(path, {{"Amen", "1:5"}});
        UsageFiles::Use(path, QStringLiteral("Amen"), QStringLiteral("2004-02-02"));
        UsageFiles::Use(path, QVariant(), QStringLiteral("2004-02-02"));
        break;
    case Setup::TooManyUses:
        UsageFiles::Create(path, {{"Amen", "1:5"}});
        // A song's total is a qint16, whose largest value is 32767, so 32768 is the smallest
        // number of uses that no longer fits.
        UsageFiles::Uses(path, QStringLiteral("Amen"), QStringLiteral("2004-02-02"), 32768);
        break;
    case Setup::Version10:
        UsageFiles::Create(path, {{"Amen", "1:5"}}, SongFileLayout::Version10);
        UsageFiles::Use(path, QStringLiteral("Amen"), QStringLiteral("2003-02-02"));
        UsageFiles::Use(path, QStringLiteral("Amen"), QStringLiteral("2004-02-02"));
        break;
    // The braces keep the QFile inside this case; without them the later labels would jump over
    // its construction. Leaving the block also closes the file, so its bytes are written before
    // the test opens it.
    case Setup::JetHeader: {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The length is given because the literal contains zero bytes and would otherwise end at
        // the first one: 4 bytes, 15 characters and a closing zero make 20.
        file.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2000, '\0'));
        break;
    }
    case Setup::TextFile: {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("Amen, a song list in plain text\r\n");
        break;
    }
    case Setup::EmptyTable:
        UsageFiles::Create(path, {{"Amen", "1:5"}});
        break;
    case Setup::NothingInPeriod:
        UsageFiles::Create(path, {{"Amen", "1:5"}});
        UsageFiles::Use(path, QStringLiteral("Amen"), QStringLiteral("2003-12-31"));
        UsageFiles::Use(path, QStringLiteral("Amen"), QStringLiteral("2005-01-01"));
        break;
    case Setup::Cancelled:
        UsageFiles::Create(path, {{"Amen", "1:5"}});
        UsageFiles::Use(path, QStringLiteral("Amen"), QStringLiteral("2004-02-02"));
        break;
    case Setup::TooManySongs:
        UsageFiles::Create(path, {});
        // The recursion starts at 1 and adds 1 while x is below 3001, so it yields 3001 titles,
        // one over the limit, in a single statement. The values go to the columns by position and
        // have to follow the table's order.
        UsageFiles::Sql(
            path, QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
                                 "WHERE x < 3001) INSERT INTO \"Useage tracking data\" SELECT "
                                 "printf('Song %04d', x), '2004-03-03', '10:00:00', "
                                 "'Projection', 1 FROM n"));
        break;
    case Setup::EndBeforeStart:
        // The start is 1/1/2004, so this end is one day too early. No file is made, because the
        // period is refused before one is needed.
        rig.usage.AuditEndChanged(QStringLiteral("12/31/2003"));
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class UsageTrackingOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void reportOfASongFile();
    void reportFailures_data();
    void reportFailures();
    void purges_data();
    void purges();
    void aFailedDeleteLeavesEveryRow();
    void purgeAnsweredNoDeletesNothing();
    void endBeforeStartWhereverThePeriodIsChecked_data();
    void endBeforeStartWhereverThePeriodIsChecked();
    void saveWithoutChanges_data();
    void saveWithoutChanges();
    void closingSteps_data();
    void closingSteps();
    void emptiedBox_data();
    void emptiedBox();
};

void UsageTrackingOptionsTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void UsageTrackingOptionsTest::reportOfASongFile() {
    Rig rig;
    // River of Peace is listed twice with different numbers. The expected report has the 123 of
    // 12:123, so the first song with a title gives the number.
    UsageFiles::Create(rig.path, {{"Morning Light", "7"},
                                  {"River of Peace", "12:123"},
                                  {"Hymn of the Harvest Moon", "3:567"},
                                  {"River of Peace", "99:999"}});
    const QString path = rig.path;
    for (const char* kind : {"Projection", "Projection", "Projection", "Printout"})
        UsageFiles::Use(path, QStringLiteral("River of Peace"), QStringLiteral("2004-05-05"),
                        QString::fromLatin1(kind));
    // The first and last day count and 2005-01-01 does not, which gives Morning Light the 2 uses
    // the expected text needs.
    UsageFiles::Use(path, QStringLiteral("Morning Light"), QStringLiteral("2004-01-01"));
    UsageFiles::Use(path, QStringLiteral("Morning Light"), QStringLiteral("2004-12-31"));
    UsageFiles::Use(path, QStringLiteral("Morning Light"), QStringLiteral("2005-01-01"));
    UsageFiles::Use(path, QStringLiteral("Hymn of the Harvest Moon"), QStringLiteral("2004-07-07"),
                    QStringLiteral("Copy to clipboard"));
    // The Null kind counts as a projection, so the hymn comes to one projection and one copy.
    UsageFiles::Use(path, QStringLiteral("Hymn of the Harvest Moon"), QStringLiteral("2004-07-08"),
                    QVariant());
    // The boxes, not the saved settings, give the period.
    rig.options.Tracking.CCLIAuditPeriodStart = QStringLiteral("1/1/1990");
    rig.Report();
    // No message box was shown. The file dialog is not among Titles, but it does stand first in
    // Questions.
    QVERIFY(rig.prompter.Titles().isEmpty());
    QCOMPARE(rig.prompter.Questions().front().title, QStringLiteral("Open song file for report"));
    QCOMPARE(rig.view.reportText, UsageFiles::ExampleReport());
    QCOMPARE(rig.view.reportCaption,
             QStringLiteral("Canticorama Song usage report for: Usage.mdb"));
    QCOMPARE(rig.view.captions,
             (QStringList{"Generating report, please wait. . .", "Sorting. . .",
                          "Preparing to display data.", "Song tracking options"}));
    // The file is still open while the report is on view and is closed by the time Report returns.
    QCOMPARE(rig.view.openWhileShown, 1);
    QCOMPARE(DbConnection::OpenConnections(path), 0);
}

void UsageTrackingOptionsTest::reportFailures_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("shown");
    // A file that opens but cannot be counted ends in this one message, whatever the cause. Files
    // that cannot be opened as song files get the opening error instead.
    const QStringList exceeded{"Resources exceeded?"};
    QTest::newRow("a Null title") << Setup::NullTitle << exceeded << false;
    QTest::newRow("32768 uses of one song") << Setup::TooManyUses << exceeded << false;
    QTest::newRow("a 1.0 file with a record in the period")
        << Setup::Version10 << exceeded << false;
    QTest::newRow("a file with a Jet header")
        << Setup::JetHeader << QStringList{"Error opening song file!"} << false;
    QTest::newRow("a text file") << Setup::TextFile << QStringList{"Error opening song file!"}
                                 << false;
    QTest::newRow("an empty usage table") << Setup::EmptyTable << QStringList{"No data!"} << false;
    QTest::newRow("nothing in the period")
        << Setup::NothingInPeriod << QStringList{"Nothing to report!"} << false;
    QTest::newRow("dialog cancelled") << Setup::Cancelled << QStringList{} << false;
    // Here a message and a report come together, since the count succeeds but is only partial.
    QTest::newRow("a 3001st song") << Setup::TooManySongs << QStringList{"Too much data!"} << true;
}

void UsageTrackingOptionsTest::reportFailures() {
    QFETCH(Setup, setup);
    QFETCH(QStringList, titles);
    QFETCH(bool, shown);
    Rig rig;
    Prepare(rig, setup);
    if (setup == Setup::Cancelled)
        rig.prompter.AnswerCancel();
    else
        rig.prompter.AnswerText(rig.path);
    // One OK for each expected box, scripted after the answer to the file dialog because that
    // prompt comes first.
    for (int i = 0; i < titles.size(); ++i)
        rig.prompter.AnswerMsgBox(vbOK);
    rig.usage.Report();
    QCOMPARE(rig.prompter.Titles(), titles);
    QCOMPARE(!rig.view.reportText.isEmpty(), shown);
    QVERIFY(!rig.view.captions.isEmpty());
    // Whichever way the report ends, cancelling included, the caption is put back and no
    // connection is left open.
    QCOMPARE(rig.view.captions.back(), QStringLiteral("Song tracking options"));
    QCOMPARE(DbConnection::OpenConnections(rig.path), 0);
    if (setup == Setup::TooManySongs) {
        QCOMPARE(rig.view.reportText.count(QStringLiteral("\r\n")), 3004);
        QCOMPARE(rig.prompter.Questions().back().text,
                 QStringLiteral("The amount of data collected exceeds the maximum (3000) songs,\r\n"
                                "therefore, this is just a partial listing of the data.\r\n"
                                "Try narrowing the date range, or deleting old tracking data."));
    }
}

void UsageTrackingOptionsTest::purges_data() {
    QTest::addColumn<bool>("byDate");
    QTest::addColumn<QVariantList>("dates");
    QTest::addColumn<QStringList>("left");
    // Each record's title is its date, "none" for no date.
    const QVariantList dates{"2003-12-31", "2004-01-01", "2004-06-30", "2004-12-31",
                             "2005-01-01", QVariant(),   "garbage"};
    // Both end days belong to the period, so three of the seven rows go. Rows with a Null or
    // unreadable date cannot be placed in it and are kept; only the full purge in the next row
    // removes them.
    QTest::newRow("by date keeps rows outside the period and rows without a date")
        << true << dates << QStringList{"2003-12-31", "2005-01-01", "none", "garbage"};
    QTest::newRow("all") << false << dates << QStringList{};
    QTest::newRow("all on an empty table") << false << QVariantList{} << QStringList{};
    QTest::newRow("by date on an empty table") << true << QVariantList{} << QStringList{};
}

void UsageTrackingOptionsTest::purges() {
    QFETCH(bool, byDate);
    QFETCH(QVariantList, dates);
    QFETCH(QStringList, left);
    Rig rig;
    UsageFiles::Create(rig.path, {{"Amen", "1:5"}});
    for (const QVariant& date : dates)
        UsageFiles::Use(rig.path, date.isValid() ? date.toString() : QStringLiteral("none"), date);
    rig.prompter.AnswerText(rig.path);
    rig.prompter.AnswerMsgBox(vbYes);
    if (byDate)
        rig.usage.PurgeByDate();
    else
        rig.usage.Purge();
    const QString kind = byDate ? QStringLiteral("selected") : QStringLiteral("all");
    // The question names the file without its extension, as Usage, while the report caption has
    // Usage.mdb.
    QCOMPARE(
        rig.prompter.Questions().back().text,
        QStringLiteral("Are you sure? Permanently delete %1 tracking data in: Usage?").arg(kind));
    QCOMPARE(rig.prompter.Titles(), QStringList{"Purge usage tracking data?"});
    QCOMPARE(UsageFiles::UsageTitles(rig.path), left);
    // The purged file stays open until the connections are released.
    QCOMPARE(DbConnection::OpenConnections(rig.path), 1);
    CloseSongFileConnections();
    QCOMPARE(DbConnection::OpenConnections(rig.path), 0);
}

void UsageTrackingOptionsTest::aFailedDeleteLeavesEveryRow() {
    for (const bool byDate : {false, true}) {
        // A new Rig for each pass gives both kinds of purge their own file, trigger and scripted
        // answers.
        Rig rig;
        UsageFiles::Create(rig.path, {{"Amen", "1:5"}});
        UsageFiles::Uses(rig.path, QStringLiteral("Amen"), QStringLiteral("2004-02-02"), 10);
        // The sixth delete fails, after five went through.
        UsageFiles::Sql(rig.path,
                        QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON \"Useage tracking "
                                       "data\" WHEN old.rowid = 6 BEGIN SELECT RAISE(ABORT, "
                                       "'refused'); END"));
        rig.prompter.AnswerText(rig.path);
        rig.prompter.AnswerMsgBox(vbYes);
        rig.prompter.AnswerMsgBox(vbOK);
        if (byDate)
            rig.usage.PurgeByDate();
        else
            rig.usage.Purge();
        QCOMPARE(rig.prompter.Titles(),
                 (QStringList{"Purge usage tracking data?", "Error opening song file!"}));
        CloseSongFileConnections();
        // ABORT takes back only the statement that failed. Rows deleted by earlier statements
        // return only if the purge is undone as a whole, hence 10 rows and not 5.
        QCOMPARE(UsageFiles::UsageTitles(rig.path).size(), 10);
    }
}

void UsageTrackingOptionsTest::purgeAnsweredNoDeletesNothing() {
    Rig rig;
    UsageFiles::Create(rig.path, {{"Amen", "1:5"}});
    UsageFiles::Use(rig.path, QStringLiteral("Amen"), QStringLiteral("2004-02-02"));
    // Comparing the bytes also notices a file that was rewritten with the same rows, which a count
    // of rows would miss.
    const QByteArray before = UsageFiles::Bytes(rig.path);
    rig.prompter.AnswerText(rig.path);
    rig.prompter.AnswerMsgBox(vbNo);
    rig.usage.Purge();
    // The second purge stops one step earlier, at the file dialog, so it needs no Yes or No.
    rig.prompter.AnswerCancel();
    rig.usage.PurgeByDate();
    QCOMPARE(UsageFiles::Bytes(rig.path), before);
    QCOMPARE(DbConnection::OpenConnections(rig.path), 0);
    // A file that is not a song file: the message, the file as it was.
    QFile::remove(rig.path);
    Prepare(rig, Setup::TextFile);
    const QByteArray text = UsageFiles::Bytes(rig.path);
    rig.prompter.AnswerText(rig.path);
    // The purge question comes before the error, so Yes is needed to get as far as opening the
    // file.
    rig.prompter.AnswerMsgBox(vbYes);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.usage.Purge();
    QCOMPARE(rig.prompter.Titles().back(), QStringLiteral("Error opening song file!"));
    QCOMPARE(UsageFiles::Bytes(rig.path), text);
}

void UsageTrackingOptionsTest::endBeforeStartWhereverThePeriodIsChecked_data() {
    QTest::addColumn<int>("place");
    QTest::newRow("Save") << 0;
    QTest::newRow("Done") << 1;
    QTest::newRow("Generate report") << 2;
    QTest::newRow("Purge by date") << 3;
}

void UsageTrackingOptionsTest::endBeforeStartWhereverThePeriodIsChecked() {
    QFETCH(int, place);
    Rig rig;
    Prepare(rig, Setup::EndBeforeStart);
    switch (place) {
    case 0:
        // Save and Done first ask about saving, and Yes leads on to the period check, whose
        // message takes the OK.
        rig.prompter.AnswerMsgBox(vbYes);
        rig.prompter.AnswerMsgBox(vbOK);
        rig.usage.Save();
        break;
    case 1:
        rig.prompter.AnswerMsgBox(vbYes);
        rig.prompter.AnswerMsgBox(vbOK);
        rig.usage.Done();
        break;
    case 2:
        // Report and PurgeByDate check the period before they ask for a file, so no path is
        // scripted for either.
        rig.prompter.AnswerMsgBox(vbOK);
        rig.usage.Report();
        break;
    case 3:
        rig.prompter.AnswerMsgBox(vbOK);
        rig.usage.PurgeByDate();
        break;
    }
    QCOMPARE(rig.prompter.Titles().back(), QStringLiteral("Date error!"));
    QVERIFY(!rig.view.unloaded);
    // The refused date does not reach the options, and the changed mark stays set, so the edit
    // still counts as unsaved.
    QCOMPARE(rig.options.Tracking.CCLIAuditPeriodEnd, QStringLiteral("12/31/2004"));
    QVERIFY(rig.options.CCLIChanged);
}

void UsageTrackingOptionsTest::saveWithoutChanges_data() {
    QTest::addColumn<bool>("licenceSet");
    QTest::newRow("nothing set since the start") << false;
    QTest::newRow("the licence number set") << true;
}

void UsageTrackingOptionsTest::saveWithoutChanges() {
    QFETCH(bool, licenceSet);
    Rig rig;
    QVERIFY(!rig.options.CCLIChanged);
    if (licenceSet) {
        // Unlike the direct writes in Rig, Set marks the options as changed, which gives Save
        // something to ask about.
        rig.options.Set(&MiscSettings::CCLINumber, QStringLiteral("12345"));
        rig.prompter.AnswerMsgBox(vbYes);
    }
    rig.usage.Save();
    QCOMPARE(rig.prompter.Questions().size(), size_t(licenceSet ? 1 : 0));
    // The save marks the settings saved again: a second Save asks nothing.
    rig.usage.Save();
    QCOMPARE(rig.prompter.Questions().size(), size_t(licenceSet ? 1 : 0));
    QVERIFY(rig.options.CCLISaved());
}

void UsageTrackingOptionsTest::closingSteps_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("unloaded");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("saved");
    // In the last two columns, applied means that the edits reached the options in memory, saved
    // that TrakOpts.dat changed on disk. The next row shows the difference: No keeps the edits in
    // memory and leaves the file as it was.
    QTest::newRow("Done, then Yes") << 0 << int(vbYes) << true << true << true;
    QTest::newRow("Done, then No") << 0 << int(vbNo) << true << true << false;
    // Here Cancel keeps the dialog open, whereas after the close box the same answer unloads it
    // and drops the edits.
    QTest::newRow("Done, then Cancel") << 0 << int(vbCancel) << false << false << false;
    // For this button Yes means giving up the edits and closing, and No goes back to the dialog
    // with nothing applied.
    QTest::newRow("Cancel, then Yes") << 1 << int(vbYes) << true << false << false;
    QTest::newRow("Cancel, then No") << 1 << int(vbNo) << false << false << false;
    QTest::newRow("close box, then Cancel") << 2 << int(vbCancel) << true << false << false;
    QTest::newRow("close box, then No") << 2 << int(vbNo) << true << true << false;
}

void UsageTrackingOptionsTest::closingSteps() {
    QFETCH(int, way);
    QFETCH(int, answer);
    QFETCH(bool, unloaded);
    QFETCH(bool, applied);
    QFETCH(bool, saved);
    Rig rig;
    // Saving first puts the current settings in the file, so a later difference in its bytes comes
    // from the closing step.
    QVERIFY(rig.options.SaveCCLI(false));
    const QByteArray before = UsageFiles::Bytes(rig.home.File(QStringLiteral("TrakOpts.dat")));
    rig.usage.TrackingClicked(true);
    rig.usage.MinUsedChanged(7);
    rig.usage.AuditBeginChanged(QStringLiteral("2/2/2004"));
    rig.prompter.AnswerMsgBox(answer);
    if (way == 0)
        rig.usage.Done();
    else if (way == 1)
        rig.usage.Cancel();
    else
        rig.usage.CloseRequested();
    QCOMPARE(rig.view.unloaded, unloaded);
    QCOMPARE(rig.options.Tracking.CCLITrackingEnable, applied);
    QCOMPARE(rig.options.Tracking.CCLIMinUsed, qint16(applied ? 7 : 0));
    QCOMPARE(rig.options.Tracking.CCLIAuditPeriodStart,
             applied ? QStringLiteral("2/2/2004") : QStringLiteral("1/1/2004"));
    QCOMPARE(UsageFiles::Bytes(rig.home.File(QStringLiteral("TrakOpts.dat"))) != before, saved);
}

void UsageTrackingOptionsTest::emptiedBox_data() {
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("which");
    QTest::newRow("start emptied") << ""
                                   << "12/31/2004"
                                   << "starting";
    // The start is valid here, so the check gets as far as the end date. A single blank is refused
    // just like an empty box.
    QTest::newRow("end blank, start valid") << "1/1/2004"
                                            << " "
                                            << "ending";
}

void UsageTrackingOptionsTest::emptiedBox() {
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(QString, which);
    Rig rig;
    rig.usage.AuditBeginChanged(begin);
    rig.usage.AuditEndChanged(end);
    rig.prompter.AnswerMsgBox(vbYes);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.usage.Save();
    QCOMPARE(rig.prompter.Questions().back().text,
             QStringLiteral("The report period %1 date you entered is invalid.\r\n"
                            "Check the format, (Example: 1/1/1999), and try again.")
                 .arg(which));
    QCOMPARE(rig.prompter.Titles().back(), QStringLiteral("Invalid date!"));
    // In the first row the start box was emptied, yet the options keep 1/1/2004: a refused save
    // does not apply the boxes.
    QCOMPARE(rig.options.Tracking.CCLIAuditPeriodStart, QStringLiteral("1/1/2004"));
    QVERIFY(rig.options.CCLIChanged);
}

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included below
// it, where the class is already known.
QTEST_MAIN(UsageTrackingOptionsTest)
#include "tst_usagetrackingoptions.moc"
