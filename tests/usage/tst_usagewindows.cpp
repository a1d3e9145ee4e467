/*
 * Drives the song tracking options window and the usage report window with clicks, keys and
 * scripted answers, and checks what they show, store and print. A test that needs a window builds
 * a Rig, which resets the shared clsOptions instance, sets a fixed clock and registers both forms,
 * and whose destructor unloads them again. Answers have to be queued on the prompter before the
 * click or key that raises the question. Windows are held in QPointer, so one that has been
 * deleted reads as null and its release can be tested.
 */
#include "core/FormRegistry.h"
#include "platform/Clock.h"
#include "platform/DbConnection.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"
#include "tests/support/WhatsThisCheck.h"
#include "tests/usage/UsageFiles.h"
#include "usage/frmCCLIOptions.h"
#include "usage/frmCCLIReportDisplay.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Gives the same moment on every call, so that the date line of a printout can be compared as
// fixed text: printsEachCopyAsADocument expects 12/14/2026.
struct FixedClock : Clock {
    QDateTime Now() override { return QDateTime(QDate(2026, 12, 14), QTime(10, 30)); }
};

// A printer whose user presses a button while a given copy prints.
struct PressingPrinter : RecordingPrinter {
    // Counted from 1, because it is compared with the number of jobs begun so far: 2 means while
    // the second copy prints.
    int pressInJob = 0;
    // The number of lines the job holds once the current one is recorded, so 6 presses just after
    // the sixth line.
    int pressAtLine = 0;
    std::function<void()> press;
    bool DrawText(const QPointF& at, const QString& text, const QFont& font) override {
        // The base class records the line first, so the counts tested below already include it.
        const bool ok = RecordingPrinter::DrawText(at, text, font);
        if (press && int(jobs.size()) == pressInJob &&
            int(jobs.back().lines.size()) == pressAtLine) {
            press();
            // Emptied only after the call has returned, since the callable has to outlive its own
            // run. From then on the condition above fails, so the button is pressed once.
            press = nullptr;
        }
        // The result is that of the drawing alone. A cancel therefore reaches the report window
        // through its button and not through a failed line.
        return ok;
    }
};

// Has five line ends of two characters each. The text box counts each as one, which
// copyTakesTheWholeReport relies on.
const QString Report =
    QStringLiteral("Report period is from 1/1/2004 to 12/31/2004.\r\n"
                   "\r\n"
                   "Song:CCLI#:  Projected:  Printed:  Copy/paste:     Total:\r\n"
                   "\r\n"
                   "Amen  -       1           0          0             1\r\n");

// The destructor's body runs before the members are destroyed, so the windows go while the home,
// the prompter and the clock they may use still exist.
struct Rig {
    TestHome home;
    ScriptedPrompter prompter;
    FixedClock clock;
    Rig() {
        Services::SetClock(&clock);
        clsOptions& o = clsOptions::Instance();
        // Comes before the three fields below, whose values have to stand over the defaults. The
        // options are one instance for the whole program, so an earlier test's settings would
        // otherwise carry over.
        o.ApplyBuiltInDefaults();
        o.Tracking.CCLIAuditPeriodStart = QStringLiteral("1/1/2004");
        o.Tracking.CCLIAuditPeriodEnd = QStringLiteral("12/31/2004");
        o.Tracking.CCLIMinUsed = 3;
        // LoadFormAs and FindForm look the windows up by these names, so the text here and there
        // has to agree.
        RegisterForm(QStringLiteral("frmCCLIOptions"), [] { return new frmCCLIOptions; });
        RegisterForm(QStringLiteral("frmCCLIReportDisplay"),
                     [] { return new frmCCLIReportDisplay; });
    }
    ~Rig() {
        UnloadAllForms();
        // Windows released with deleteLater() are destroyed when an event loop next handles the
        // request, and a test may end without running one. Delivering the requests here keeps a
        // window from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The service holds a pointer to this Rig's own clock, which is destroyed right after this
        // body.
        Services::SetClock(nullptr);
    }
    // Returns null when the window is not exposed in time. QVERIFY cannot be used in a function
    // that returns a value, so the callers have to check the result before they use it.
    QPointer<frmCCLIOptions> OpenOptions() {
        auto* options = LoadFormAs<frmCCLIOptions>(QStringLiteral("frmCCLIOptions"));
        // Set before show(), because the first activation that follows consumes it: it clears this
        // mark and CCLIChanged, as optionsWindowShowsTheSettings checks.
        options->SetFirstActivate(true);
        options->show();
        if (!QTest::qWaitForWindowExposed(options, EventTimeoutMs))
            return {};
        return options;
    }
    // Fills the window with fixed text and shows it without a modal loop, so the printing and
    // copying tests need no song file and keep control while it is open.
    QPointer<frmCCLIReportDisplay> ShowReportWindow() {
        auto* report = LoadFormAs<frmCCLIReportDisplay>(QStringLiteral("frmCCLIReportDisplay"));
        report->SetReport(Report, QStringLiteral("Canticorama Song usage report for: A.mdb"));
        report->show();
        if (!QTest::qWaitForWindowExposed(report, EventTimeoutMs))
            return {};
        return report;
    }
};

} // namespace

// QtTest runs the private slots as tests in the order declared. A slot ending in _data supplies
// the rows for the slot of the same name, which then runs once for each row.
class UsageWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void optionsWindowShowsTheSettings();
    void labelClickedTwice();
    void closeBoxClosesWhateverTheAnswer();
    void cancelByKeyboard_data();
    void cancelByKeyboard();
    void reportIsShownModallyAndReleased();
    void reportWindowCaptionsFit();
    void printsEachCopyAsADocument();
    void cancelInTheSecondCopy();
    void printerError();
    void doneKeepsThePlace_data();
    void doneKeepsThePlace();
    void copyTakesTheWholeReport();
};

void UsageWindowsTest::initTestCase() {
    // Runs once before the tests and fixes the default locale whatever the machine uses, in
    // keeping with the month-first dates in this file, such as 12/31/2004.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void UsageWindowsTest::optionsWindowShowsTheSettings() {
    Rig rig;
    // Set beforehand so that finding it false later proves the first activation cleared it.
    clsOptions::Instance().CCLIChanged = true;
    QPointer<frmCCLIOptions> options = rig.OpenOptions();
    QVERIFY(options);
    QCOMPARE(options->windowTitle(), QStringLiteral("Song tracking options"));
    // Scaled from its 640-pixel design screen as its sibling windows are:
    // wider on a wider screen, the margins kept either side.
    const double X = QGuiApplication::primaryScreen()->size().width() / 640.0;
    QCOMPARE(options->Form().txtAuditBegin->x(), qRound(10 * X));
    // QRect::right() is the last pixel inside the button, hence the 1. Adding the text box's x
    // asks for a right margin as wide as the left one.
    QCOMPARE(options->width(), options->Form().cmdCancel->geometry().right() + 1 +
                                   options->Form().txtAuditBegin->x());
    VERIFY_CAPTIONS_FIT(options.data());
    VERIFY_ACCESS_KEYS_UNIQUE(options.data());
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(options.data());
    VERIFY_WHATS_THIS_TEXTS(options.data());
    QCOMPARE(options->Form().txtAuditBegin->text(), QStringLiteral("1/1/2004"));
    QCOMPARE(options->Form().txtAuditEnd->text(), QStringLiteral("12/31/2004"));
    QCOMPARE(options->Form().udMinUsed->value(), 3);
    QVERIFY(!options->Form().chkSongUseTracking->isChecked());
    // The first activation clears the navigation window's mark.
    QVERIFY(!clsOptions::Instance().CCLIChanged);
    QVERIFY(!options->FirstActivate());
    // A change of the up-down marks the window changed.
    options->Form().udMinUsed->setValue(5);
    QVERIFY(clsOptions::Instance().CCLIChanged);
    // The window edits its own copy: this holds 5 while the shared options still hold 3, which is
    // why a confirmed cancel further down leaves 3 there.
    QCOMPARE(options->Options().MinUsed, 5);
    rig.prompter.AnswerMsgBox(vbYes);
    options->Form().cmdCancel->click();
    QTRY_VERIFY_WITH_TIMEOUT(options.isNull(), EventTimeoutMs);
    QCOMPARE(clsOptions::Instance().Tracking.CCLIMinUsed, qint16(3));
}

void UsageWindowsTest::labelClickedTwice() {
    Rig rig;
    QPointer<frmCCLIOptions> options = rig.OpenOptions();
    QVERIFY(options);
    QVERIFY(!clsOptions::Instance().CCLIChanged);
    QTest::mouseClick(options->Form().Label2, Qt::LeftButton);
    QVERIFY(options->Form().chkSongUseTracking->isChecked());
    QVERIFY(options->Options().TrackSongUsage);
    QTest::mouseClick(options->Form().Label2, Qt::LeftButton);
    QVERIFY(!options->Form().chkSongUseTracking->isChecked());
    QVERIFY(!options->Options().TrackSongUsage);
    // The box is back where it began, yet the mark stays: it records that something was changed,
    // not that the values differ now.
    QVERIFY(clsOptions::Instance().CCLIChanged);
}

void UsageWindowsTest::closeBoxClosesWhateverTheAnswer() {
    Rig rig;
    QPointer<frmCCLIOptions> options = rig.OpenOptions();
    QVERIFY(options);
    // The new end lies before the period's start of 1/1/2004. The window must still close after
    // its one question, and the stored end must stay as it was.
    options->Form().txtAuditEnd->setText(QStringLiteral("1/1/2003"));
    rig.prompter.AnswerMsgBox(vbCancel);
    options->close();
    QCOMPARE(rig.prompter.Titles(), QStringList{"Save changes first?"});
    QTRY_VERIFY_WITH_TIMEOUT(options.isNull(), EventTimeoutMs);
    QCOMPARE(clsOptions::Instance().Tracking.CCLIAuditPeriodEnd, QStringLiteral("12/31/2004"));
}

void UsageWindowsTest::cancelByKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier);
}

// Cancel is reached from the keyboard: it asks after a change and drops it.
void UsageWindowsTest::cancelByKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Rig rig;
    QPointer<frmCCLIOptions> options = rig.OpenOptions();
    QVERIFY(options);
    options->Form().udMinUsed->setValue(5);
    rig.prompter.AnswerMsgBox(vbYes);
    // The key goes to the window and not to the button, so the test covers the way from the key to
    // Cancel as well as Cancel itself.
    QTest::keyClick(options.data(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY_WITH_TIMEOUT(options.isNull(), EventTimeoutMs);
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Discard changes?")});
    QCOMPARE(clsOptions::Instance().Tracking.CCLIMinUsed, qint16(3));
}

void UsageWindowsTest::reportIsShownModallyAndReleased() {
    Rig rig;
    const QString path = rig.home.File(QStringLiteral("data/Projected.mdb"));
    UsageFiles::Create(path, {{"Amen", "4:77"}});
    // Four uses give the 4 under Projected and under Total in the line expected at the end.
    for (int i = 0; i < 4; ++i)
        UsageFiles::Use(path, QStringLiteral("Amen"), QStringLiteral("2004-03-03"));
    QPointer<frmCCLIOptions> options = rig.OpenOptions();
    QVERIFY(options);
    QString shown;
    QString caption;
    // This and the count below start at values that fail the checks, so a report window that was
    // never seen cannot pass.
    bool modal = false;
    int connections = -1;
    QTimer watch;
    // The click on cmdReport does not return until the report window has closed, so what holds
    // while it is open is read from this timer, which runs inside the modal loop. The values are
    // copied out and compared afterwards.
    connect(&watch, &QTimer::timeout, this, [&] {
        // There may be no modal window yet, or a different one. The cast gives null in both cases
        // and the timer tries again.
        auto* report = dynamic_cast<frmCCLIReportDisplay*>(QApplication::activeModalWidget());
        if (!report || !report->isVisible())
            return;
        watch.stop();
        shown = report->Form().Text1->toPlainText();
        caption = report->windowTitle();
        modal = report->isModal();
        connections = DbConnection::OpenConnections(path);
        // Closing the report ends its modal loop and lets the click on cmdReport return.
        report->Form().cmdDone->click();
    });
    watch.start(10);
    // Should the window never show, the report still ends and the test fails.
    // The timer goes with this test: left running, it would hide the report
    // window of a later one that a loaded machine has not shown yet.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, this, [] {
        if (QWidget* report = FindForm(QStringLiteral("frmCCLIReportDisplay")))
            report->hide();
    });
    giveUp.start(EventTimeoutMs);
    rig.prompter.AnswerText(path);
    options->Form().cmdReport->click();
    QVERIFY(modal);
    QCOMPARE(caption, QStringLiteral("Canticorama Song usage report for: Projected.mdb"));
    QVERIFY(
        shown.endsWith(QStringLiteral("Amen 77       4           0          0             4\n")));
    // One connection to the song file is open while the report shows, and none is left once the
    // click has returned.
    QCOMPARE(connections, 1);
    QCOMPARE(DbConnection::OpenConnections(path), 0);
    QCOMPARE(options->windowTitle(), QStringLiteral("Song tracking options"));
}

void UsageWindowsTest::reportWindowCaptionsFit() {
    Rig rig;
    QPointer<frmCCLIReportDisplay> report = rig.ShowReportWindow();
    QVERIFY(report);
    VERIFY_CAPTIONS_FIT(report.data());
    VERIFY_ACCESS_KEYS_UNIQUE(report.data());
    VERIFY_WHATS_THIS_TEXTS(report.data());
    QVERIFY(report->Form().Text1->isReadOnly());
    // The first half asks what the font requests, the second what the system actually supplied.
    // Either will do, as the report's columns line up only in a fixed pitch.
    QVERIFY(report->Form().Text1->font().fixedPitch() ||
            QFontInfo(report->Form().Text1->font()).fixedPitch());
    QCOMPARE(report->Form().Text1->font().pointSizeF(), 8.25);
    QVERIFY(report->Form().cmdCancelPrint->isHidden());
}

void UsageWindowsTest::printsEachCopyAsADocument() {
    Rig rig;
    RecordingPrinter printer;
    // Differs in family and size from what the report prints with, so that a font not put back
    // would be noticed.
    printer.Font = QFont(QStringLiteral("Arial"), 10);
    QPointer<frmCCLIReportDisplay> report = rig.ShowReportWindow();
    QVERIFY(report);
    rig.prompter.AnswerPrint(3);
    report->Form().cmdPrint->click();
    // Checked before the loop, which reads jobs 0 to 2 and needs all three to be there.
    QCOMPARE(printer.EndedJobs(), 3);
    const QStringList expected{"Canticorama  Song usage report.",
                               "",
                               "Generated on 12/14/2026",
                               "",
                               "Report period is from 1/1/2004 to 12/31/2004.",
                               "",
                               "Song:CCLI#:  Projected:  Printed:  Copy/paste:     Total:",
                               "",
                               "Amen  -       1           0          0             1",
                               "",
                               ""};
    for (int job = 0; job < 3; ++job) {
        QCOMPARE(printer.Lines(job), expected);
        const auto& lines = printer.Ended(job).lines;
        // 16 point once, for the first title; 12 from then on.
        QCOMPARE(lines.front().font.pointSize(), job == 0 ? 16 : 12);
        QCOMPARE(lines.front().font.family(), QStringLiteral("Courier New"));
        QCOMPARE(lines[2].font.pointSize(), 12);
        QCOMPARE(lines.back().font.pointSize(), 12);
    }
    // The printer's font is put back for the next printout.
    QCOMPARE(printer.Font.family(), QStringLiteral("Arial"));
    QCOMPARE(printer.Font.pointSize(), 10);
    QVERIFY(report->Form().cmdCancelPrint->isHidden());
}

void UsageWindowsTest::cancelInTheSecondCopy() {
    Rig rig;
    PressingPrinter printer;
    QPointer<frmCCLIReportDisplay> report = rig.ShowReportWindow();
    QVERIFY(report);
    bool cancelShown = false;
    printer.pressInJob = 2;
    printer.pressAtLine = 6;
    // The visibility is noted before the click, because the button is hidden again by the time
    // printing has ended.
    printer.press = [&] {
        cancelShown = report->Form().cmdCancelPrint->isVisible();
        report->Form().cmdCancelPrint->click();
    };
    rig.prompter.AnswerPrint(3);
    report->Form().cmdPrint->click();
    QVERIFY(cancelShown);
    // The cancelled copy counts as begun but not as ended, and the third is never begun. It is
    // jobs[1] below, since the list counts from 0 and pressInJob from 1.
    QCOMPARE(int(printer.jobs.size()), 2);
    QCOMPARE(printer.EndedJobs(), 1);
    QVERIFY(printer.jobs[1].aborted);
    QVERIFY(report->Form().cmdCancelPrint->isHidden());
    QVERIFY(rig.prompter.Titles().isEmpty());
}

void UsageWindowsTest::printerError() {
    Rig rig;
    RecordingPrinter printer;
    printer.failFromJob = 2;
    QPointer<frmCCLIReportDisplay> report = rig.ShowReportWindow();
    QVERIFY(report);
    rig.prompter.AnswerPrint(3);
    rig.prompter.AnswerMsgBox(vbOK);
    report->Form().cmdPrint->click();
    QCOMPARE(rig.prompter.Titles(), QStringList{"Printer error!"});
    // With failures from the second job on, the first copy ends, the second is begun and fails,
    // and the third is not tried.
    QCOMPARE(printer.EndedJobs(), 1);
    QCOMPARE(int(printer.jobs.size()), 2);
    QVERIFY(report->Form().cmdCancelPrint->isHidden());
    QVERIFY(report->isVisible());
    QCOMPARE(report->Report(), Report);
}

void UsageWindowsTest::doneKeepsThePlace_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("storedState");
    QTest::addColumn<bool>("placeStored");
    QTest::newRow("normal") << 0 << 0 << true;
    QTest::newRow("maximised") << 2 << 2 << false;
    // A minimised window is stored as normal, 0, so that it does not open minimised next time. Its
    // size is not stored, and neither is that of a maximised one.
    QTest::newRow("minimised") << 1 << 0 << false;
}

void UsageWindowsTest::doneKeepsThePlace() {
    QFETCH(int, state);
    QFETCH(int, storedState);
    QFETCH(bool, placeStored);
    Rig rig;
    // A reference to the shared settings themselves, so it shows what the window stores and, after
    // LoadMisc(), what was read back.
    MiscSettings& misc = clsOptions::Instance().Misc;
    misc.RDWindowState = 0;
    // These sizes differ from those of the window set below, so a size that was wrongly stored
    // shows up against them.
    misc.RDWidth = 1500;
    misc.RDHEight = 1200;
    QPointer<frmCCLIReportDisplay> report = rig.ShowReportWindow();
    QVERIFY(report);
    report->setGeometry(40, 50, 500, 300);
    SetFormWindowState(report, state);
    QTRY_COMPARE_WITH_TIMEOUT(FormWindowState(report), state, EventTimeoutMs);
    // Taken before Done, while the window is still shown in the state under test.
    const FormGeometry inside = SavedFormGeometry(report);
    report->Form().cmdDone->click();
    QVERIFY(report->isHidden());
    QCOMPARE(int(misc.RDWindowState), storedState);
    QCOMPARE(misc.RDWidth, placeStored ? inside.width : 1500);
    QCOMPARE(misc.RDHEight, placeStored ? inside.height : 1200);
    // Sizes are stored in fifteenths of a pixel: a width of 500 becomes 7500.
    if (placeStored)
        QCOMPARE(misc.RDWidth, 500 * 15);
    // SaveMisc wrote what the window stored.
    clsOptions::Instance().LoadMisc();
    QCOMPARE(int(misc.RDWindowState), storedState);
}

void UsageWindowsTest::copyTakesTheWholeReport() {
    Rig rig;
    FakeClipboard clipboard;
    QPointer<frmCCLIReportDisplay> report = rig.ShowReportWindow();
    QVERIFY(report);
    report->Form().Text1->selectAll();
    QTest::keyClick(report->Form().Text1, Qt::Key_Delete);
    // Delete must not change the read-only text. The difference of 5 is the five line ends, which
    // the text box holds as one character each.
    QCOMPARE(report->Form().Text1->toPlainText().size(), Report.size() - 5);
    report->findChild<QAction*>(QStringLiteral("mnuCopy"))->trigger();
    // The clipboard gets the report as it was set, with its two-character line ends, and not the
    // text box's version of it.
    QCOMPARE(clipboard.text, Report);
}

QTEST_MAIN(UsageWindowsTest)
#include "tst_usagewindows.moc"
