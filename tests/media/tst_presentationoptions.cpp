/*
 * Tests how a presentation is to be launched, at two levels: the rules in PresentationOptions, fed
 * plain flags, and the frmPPTOptions window that shows them, loaded by name or opened through
 * SlideWindows. A test builds an OptionsRig before it touches settings or windows, since the rig
 * registers the forms and starts from freshly loaded options. The settings, the projector engine,
 * the form registry and the PowerPointAvailable flag are shared by the whole process, so the rig's
 * destructor puts them back between rows. Where the window is modal, the button press is queued
 * first and runs while the call waits.
 */
#include "core/ConsoleRelays.h"
#include "core/FormRegistry.h"
#include "core/PresentationLink.h"
#include "core/SlideShows.h"
#include "media/PresentationOptions.h"
#include "media/SlideWindows.h"
#include "media/frmPPTOptions.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "tests/media/SlideRig.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/Waits.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {
using Option = PresentationOptions::Option;

// One rig per test or data row. The SlideRig base is built first and destroyed last, so its
// prompter is there for the whole life of the slide windows.
struct OptionsRig : SlideRig {
    // The link the program hands the console and the queue list editor,
    // with no console to tell.
    ConsoleRelays console;
    // Must stay below console: members are built in the order they are declared, and this one is
    // handed a reference to console.
    SlideWindows slides{console};
    OptionsRig() {
        // Drops an instance left by an earlier test, so that values changed in memory there, such
        // as the launch mode or the projector's monitor, do not carry over.
        clsOptions::ReleaseInstance();
        clsOptions::WriteMissingSettingsFiles();
        clsOptions::Instance().LoadMisc();
        slides.Register();
    }
    ~OptionsRig() {
        // An empty maker takes the place of what is registered under each name. The registry
        // outlives the rig, and this body runs before slides is destroyed, so no maker under these
        // names can be left pointing at it.
        for (const char* name : {"frmPPT", "frmPPTOptions", "frmPrompt"})
            RegisterForm(QString::fromLatin1(name), {});
        // The engine takes its monitor from the settings, so it goes while they still exist.
        clsProjector::ReleaseInstance();
        clsOptions::ReleaseInstance();
        // A test that needs import has to set this flag after building its rig; the next one
        // starts with it off again.
        PowerPointAvailable = false;
    }
};

// Presses the button of the modal window once it shows.
void PressWhenShown(const char* button) {
    // The timer fires once an event loop runs, so call this before the modal call, whose own loop
    // then presses the button. The pointer is kept until then, so the text must outlive this
    // function, as a literal does.
    QTimer::singleShot(0, [button] {
        auto* w = FindForm(QStringLiteral("frmPPTOptions"));
        QVERIFY(w);
        QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), EventTimeoutMs);
        w->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
}
} // namespace

class PresentationOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void firstEnabledChoice_data();
    void firstEnabledChoice();
    void pptWarningOnlyForTheSmallLetterEnding_data();
    void pptWarningOnlyForTheSmallLetterEnding();
    void launchMethodSavedAtOnce();
    void windowGivesTheChoice_data();
    void windowGivesTheChoice();
    void windowShowsItsCaptions();
    void accessKeysReachEveryControl_data();
    void accessKeysReachEveryControl();
};

// Import wins when it is available; next comes the projector's display, which needs an engine that
// is set up and a monitor other than 1; the primary display is what remains. So set up on monitor
// 3 gives ProjDisplay, while set up on monitor 1, or monitor 2 without set-up, gives PriDisplay.
void PresentationOptionsTest::firstEnabledChoice_data() {
    QTest::addColumn<bool>("importAvailable");
    QTest::addColumn<bool>("initialized");
    QTest::addColumn<int>("monitor");
    QTest::addColumn<bool>("projDisplayEnabled");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("title");
    QTest::newRow("LibreOffice there: import")
        << true << true << 2 << true << int(Option::Import) << "Import:";
    QTest::newRow("no import, projector on monitor 2")
        << false << true << 2 << true << int(Option::ProjDisplay)
        << "Launch in projector's display:";
    QTest::newRow("no import, projector on monitor 3")
        << false << true << 3 << true << int(Option::ProjDisplay)
        << "Launch in projector's display:";
    QTest::newRow("no import, projector on monitor 1")
        << false << true << 1 << false << int(Option::PriDisplay) << "Launch in primary display:";
    QTest::newRow("no import, projector not set up")
        << false << false << 2 << false << int(Option::PriDisplay) << "Launch in primary display:";
}

void PresentationOptionsTest::firstEnabledChoice() {
    QFETCH(bool, importAvailable);
    QFETCH(bool, initialized);
    QFETCH(int, monitor);
    QFETCH(bool, projDisplayEnabled);
    QFETCH(int, selected);
    QFETCH(QString, title);
    OptionsRig rig;
    PresentationOptions options;
    // Set before Init, which is expected to show the name as the caption. The .pps ending also
    // keeps the PowerPoint warning away, for which no answer is queued here.
    options.FileName = QStringLiteral("Sunday.pps");
    options.Init(QStringLiteral("Launch"), importAvailable, initialized, monitor);
    QCOMPARE(options.Caption, QStringLiteral("Sunday.pps"));
    QCOMPARE(options.LaunchCaption, QStringLiteral("Launch"));
    QCOMPARE(options.ImportEnabled, importAvailable);
    QCOMPARE(options.ProjDisplayEnabled, projDisplayEnabled);
    QCOMPARE(int(options.Selected), selected);
    QCOMPARE(options.Title, title);
    QVERIFY(!options.Instructions.isEmpty());
}

// The ending is compared with its case: "Sunday.ppt" is warned about and "SUNDAY.PPT" is not.
void PresentationOptionsTest::pptWarningOnlyForTheSmallLetterEnding_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("warned");
    QTest::newRow(".ppt") << "Sunday.ppt" << true;
    QTest::newRow(".PPT") << "SUNDAY.PPT" << false;
    QTest::newRow(".pps") << "Sunday.pps" << false;
    QTest::newRow(".odp") << "Sunday.odp" << false;
}

void PresentationOptionsTest::pptWarningOnlyForTheSmallLetterEnding() {
    QFETCH(QString, fileName);
    QFETCH(bool, warned);
    OptionsRig rig;
    // The answer has to be waiting before Init can ask. Rows that expect no warning queue none.
    if (warned)
        rig.prompter.AnswerMsgBox(vbOK);
    // No import, the projector on monitor 2: the projector choice comes
    // first, and its warning shows while the window is prepared, before it
    // is shown.
    PowerPointAvailable = false;
    // The engine, made on first use, takes its monitor from the settings.
    clsProjector::ReleaseInstance();
    clsOptions::Instance().Look.ProjectorDisplay = 2;
    auto* w = LoadFormAs<frmPPTOptions>(QStringLiteral("frmPPTOptions"));
    w->Options().FileName = fileName;
    w->Init(QStringLiteral("Done"));
    QVERIFY(!w->isVisible());
    // Without a projector set up on this screen the engine reports the
    // choice disabled; the rule itself is the options' own.
    PresentationOptions options;
    options.FileName = fileName;
    // No import, set up, monitor 2: the projector's display is chosen whatever the file, so the
    // name alone decides whether the warning comes.
    options.Init(QStringLiteral("Done"), false, true, 2);
    QCOMPARE(int(options.Selected), int(Option::ProjDisplay));
    const QStringList titles = rig.prompter.Titles();
    QCOMPARE(titles.contains(QStringLiteral("PPT in projector's display warning")), warned);
    // The last question is read only in the warned row; elsewhere the list may be empty, and
    // back() needs an element.
    if (warned) {
        QCOMPARE(rig.prompter.Questions().back().text,
                 QStringLiteral("This options only works properly for PowerPoint shows (*.pps) "
                                "because they start automatically. If you're going to use this "
                                "option, it's recommended that you run PowerPoint and save your "
                                "presentation as a 'PowerPoint show'."));
        QCOMPARE(rig.prompter.Questions().back().style, int(vbInformation));
    }
    w->Unload();
}

void PresentationOptionsTest::launchMethodSavedAtOnce() {
    OptionsRig rig;
    // "Open" is written to the file first, so a "Show" read back later can only have come from the
    // tick.
    clsOptions::Instance().Misc.PPTLaunchMode = QStringLiteral("Open");
    clsOptions::Instance().SaveMisc();
    // Ticked, then the window cancelled: "Show" is saved all the same.
    QTimer::singleShot(0, [] {
        auto* w = FindForm(QStringLiteral("frmPPTOptions"));
        QVERIFY(w);
        QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), EventTimeoutMs);
        auto* box = w->findChild<QCheckBox*>(QStringLiteral("chkPPTLaunchMethod"));
        // "Open" shows as unticked, so the single click below turns the box on, not off.
        QVERIFY(!box->isChecked());
        box->click();
        w->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    QCOMPARE(rig.slides.AskPresentationChoice(QStringLiteral("Sunday.pps"),
                                              QStringLiteral("Launch"), nullptr),
             PresentationLink::Choice::Cancelled);
    // Read back from the file.
    clsProjector::ReleaseInstance();
    // Without this release the value still in memory would pass the check even if nothing had
    // reached the file.
    clsOptions::ReleaseInstance();
    clsOptions::Instance().LoadMisc();
    QCOMPARE(clsOptions::Instance().Misc.PPTLaunchMode, QStringLiteral("Show"));
    // A "Show" setting shows ticked; loading the window saves nothing.
    PresentationOptions options;
    options.Form_Load();
    QVERIFY(options.LaunchMethodTicked);
}

// No row picks a choice itself: Launch returns the one selected beforehand, Import when available
// and otherwise the primary display, as no projector is set up. Cancel returns Cancelled though
// Import was selected.
void PresentationOptionsTest::windowGivesTheChoice_data() {
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("choice");
    QTest::newRow("Launch with import")
        << true << "cmdLaunch" << int(PresentationLink::Choice::Import);
    QTest::newRow("Launch without LibreOffice")
        << false << "cmdLaunch" << int(PresentationLink::Choice::PrimaryDisplay);
    QTest::newRow("Cancel") << true << "cmdCancel" << int(PresentationLink::Choice::Cancelled);
}

void PresentationOptionsTest::windowGivesTheChoice() {
    QFETCH(bool, available);
    QFETCH(QString, button);
    QFETCH(int, choice);
    OptionsRig rig;
    PowerPointAvailable = available;
    // A literal is passed, not the row's own text, because the pointer is used only later, when
    // the timer fires.
    PressWhenShown(button == "cmdLaunch" ? "cmdLaunch" : "cmdCancel");
    QCOMPARE(int(rig.slides.AskPresentationChoice(QStringLiteral("/data/Sunday.pps"),
                                                  QStringLiteral("Done"), nullptr)),
             choice);
    // The window may go a little after the answer is returned; waiting keeps the next row from
    // finding the old one.
    QTRY_VERIFY_WITH_TIMEOUT(!FindForm(QStringLiteral("frmPPTOptions")), EventTimeoutMs);
}

void PresentationOptionsTest::windowShowsItsCaptions() {
    OptionsRig rig;
    PowerPointAvailable = true;
    auto* w = LoadFormAs<frmPPTOptions>(QStringLiteral("frmPPTOptions"));
    w->Options().FileName = QStringLiteral("Sunday.pps");
    w->Init(QStringLiteral("Launch"));
    w->show();
    QCOMPARE(w->windowTitle(), QStringLiteral("Sunday.pps"));
    QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("cmdLaunch"))->text(),
             QStringLiteral("&Launch"));
    // The longest explanation has room too.
    for (const char* option : {"optImport", "optPriDisplay"}) {
        w->findChild<QRadioButton*>(QString::fromLatin1(option))->click();
        VERIFY_CAPTIONS_FIT(w);
    }
    // The projector choice is disabled without a projector, and a click on a disabled button does
    // nothing, so its handler is called directly. The .pps name keeps the warning from coming up.
    w->Options().FileName = QStringLiteral("Sunday.pps");
    w->optProjDisplay_Click();
    VERIFY_CAPTIONS_FIT(w);
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(w);
    w->Unload();
}

// The launch button's key follows the caller's caption: "Launch" answers to L and "Done" to D,
// both on cmdLaunch.
void PresentationOptionsTest::accessKeysReachEveryControl_data() {
    QTest::addColumn<QString>("launchCaption");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QString>("control");
    QTest::newRow("Import") << "Launch" << QChar(u'i') << "optImport";
    QTest::newRow("Launch in primary display") << "Launch" << QChar(u'm') << "optPriDisplay";
    QTest::newRow("launch method") << "Launch" << QChar(u'u') << "chkPPTLaunchMethod";
    QTest::newRow("Launch") << "Launch" << QChar(u'l') << "cmdLaunch";
    QTest::newRow("Done") << "Done" << QChar(u'd') << "cmdLaunch";
    QTest::newRow("Cancel") << "Launch" << QChar(u'c') << "cmdCancel";
    QTest::newRow("PowerPoint help") << "Launch" << QChar(u'h') << "cmdPPTHelp";
}

// The window swallows the keys it does not take itself: Alt and a letter
// still reach each of its controls, whichever caption the caller gave.
void PresentationOptionsTest::accessKeysReachEveryControl() {
    QFETCH(QString, launchCaption);
    QFETCH(QChar, letter);
    QFETCH(QString, control);
    OptionsRig rig;
    // Needed before Init, or the import choice would be disabled and its row would fail the
    // isEnabled check.
    PowerPointAvailable = true;
    auto* w = LoadFormAs<frmPPTOptions>(QStringLiteral("frmPPTOptions"));
    w->Options().FileName = QStringLiteral("Sunday.pps");
    w->Init(launchCaption);
    w->show();
    w->activateWindow();
    // Access keys work in the active window, so being shown is not enough.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The way to each button, not what it does.
    for (QPushButton* button : w->findChildren<QPushButton*>())
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    auto* target = w->findChild<QWidget*>(control);
    QVERIFY(target && target->isEnabled());
    // With the click handlers cut off, reaching Cancel or Launch leaves the window open for the
    // check that follows.
    QVERIFY(AccessKeyReaches(w, letter, target));
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(w);
    w->Unload();
}

QTEST_MAIN(PresentationOptionsTest)
#include "tst_presentationoptions.moc"
