#include "tests/console/ConsoleRig.h"

#include "console/FlashFreezeMode.h"
#include "core/FormRegistry.h"
#include "core/PresentationLink.h"
#include "core/ProjectorControlSwitchRelay.h"
#include "core/ProjectorControlWindow.h"
#include "core/SetupsLiveControls.h"
#include "core/SongProjectorSetup.h"
#include "platform/Pacer.h"
#include "platform/Services.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/frmProjector.h"
#include "setups/ProjectorControlOpener.h"
#include "setups/ProjectorControlPresser.h"
#include "setups/ProjectorSetupsEntry.h"
#include "tests/console/FakeControlWindow.h"
#include "tests/projector/FakeMonitors.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QTest>

namespace {

class NoPauses : public Pacer {
public:
    void Sleep(int) override {}
    void DoEvents() override {}
};

// Made before the console, which is handed it.
struct FakeControl {
    FakeControlWindow window;
};

// The console with a projector on the second of two monitors, its codes set
// and a port chosen; the status notices written down. Its control window is
// the fake, or the one given.
class FreezeRig : public FakeControl, public LiveConsoleRig {
public:
    explicit FreezeRig(ProjectorControlWindow* control = nullptr)
        : LiveConsoleRig([this, control](WindowLinkStandIns& links) {
              links.ControlWindow = control ? control : &window;
          }) {
        monitors.Add({0, 0, 800, 600});
        monitors.Add({800, 0, 640, 480});
        clsOptions& o = clsOptions::Instance();
        o.Look.ProjectorDisplay = 2;
        FakeControlWindow::SetUpSerialControl();
        engine = ProjectorSettingsLink::Engine(o, &monitors);
        console->UseEngine(engine.get());
        engine->InitializeDisplayBox(2);
        Services::SetPacer(&pacer);
        Open();
        Mode().ShowStatus = [this](const QString& text, int ms) {
            notices << QStringLiteral("%1 (%2 ms)").arg(text).arg(ms);
        };
    }
    ~FreezeRig() {
        Services::SetPacer(nullptr);
        console->UseEngine(nullptr);
        engine.reset();
    }
    FlashFreezeMode& Mode() const { return console->FlashFreeze(); }

    FakeMonitors monitors;
    std::unique_ptr<clsProjector> engine;
    NoPauses pacer;
    QStringList notices;
};

const QString NotSetUp = QStringLiteral("RS232 projector control not setup");
const QString MustStayOpen = QStringLiteral("RS232 control needed for flash-freeze mode");

} // namespace

// The console's RS-232 flash-freeze mode and the projector control window's
// switch, over a fake control window.
class tst_FlashFreezeMode : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() {
        UnloadForm(QStringLiteral("frmProjectorControl"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clsOptions::ReleaseInstance();
    }
    void enteringPressesFreezeOnlyForOneCode_data();
    void enteringPressesFreezeOnlyForOneCode();
    void leavingUnfreezesAndKeepsTheWindow();
    void refusedWithoutCodesOrPort_data();
    void refusedWithoutCodesOrPort();
    void windowSwitchStoresItsPlace();
    void windowStaysOpenInTheMode();
    void installedAsTheWindowsSwitch();
    void doneLeavesTheModeAndClosesTheWindow();
    void doneInAMacroKeepsTheMode();
    void portThatWillNotOpenSaysSoAtEachFlash();
    void menuEntriesFlipOnce();
    void ctrlZFromTheTypeAheadBox();
};

void tst_FlashFreezeMode::enteringPressesFreezeOnlyForOneCode_data() {
    QTest::addColumn<QString>("freeze");
    QTest::addColumn<QString>("unfreeze");
    QTest::addColumn<QStringList>("pressed");
    QTest::newRow("two codes") << "&HC1 &H05"
                               << "&HC1 &H06" << QStringList{};
    QTest::newRow("one code, a toggle") << "&HC1 &H05"
                                        << "&HC1 &H05" << QStringList{"Freeze"};
    QTest::newRow("one code, cases apart") << "&hc1 &h05"
                                           << "&HC1 &H05" << QStringList{"Freeze"};
}

// Entering opens the control window where it was left, puts the projector
// window on monitor 1 and says so for 3 s; a projector whose freeze is a
// toggle is frozen once.
void tst_FlashFreezeMode::enteringPressesFreezeOnlyForOneCode() {
    QFETCH(QString, freeze);
    QFETCH(QString, unfreeze);
    QFETCH(QStringList, pressed);
    FreezeRig rig;
    clsOptions& o = clsOptions::Instance();
    o.Serial.PCFreeze = freeze;
    o.Serial.PCUnFreeze = unfreeze;
    o.Misc.PCLeft = 1500;
    o.Misc.PCTop = 750;
    rig.Mode().mnuRS232Freeze_Click();
    QVERIFY(rig.console->Modes().RS232Freeze());
    QCOMPARE(rig.view.ticks[ConsoleView::Mode::RS232Freeze], true);
    QCOMPARE(rig.view.ticks[ConsoleView::Mode::ProjectorControl], true);
    QVERIFY(rig.console->Modes().ProjectorControl());
    QCOMPARE(rig.window.log, QStringList{"open 1500,750"} + pressed);
    QCOMPARE(rig.engine->ProjectorMonitorNumber(), 1);
    QCOMPARE(rig.engine->Window().geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(rig.notices, QStringList{"Now in RS232 flash-freeze mode\nSelect flash-freeze again "
                                      "to deactivate (3000 ms)"});
    QVERIFY(o.Misc.ProjectorControlVisible);
    QVERIFY(rig.prompter.Questions().empty());
}

// Leaving always presses Unfreeze, even for one code, puts the projector
// window back on its monitor and leaves the control window open.
void tst_FlashFreezeMode::leavingUnfreezesAndKeepsTheWindow() {
    FreezeRig rig;
    clsOptions::Instance().Serial.PCUnFreeze = clsOptions::Instance().Serial.PCFreeze;
    rig.Mode().mnuRS232Freeze_Click();
    rig.window.log.clear();
    rig.notices.clear();
    rig.Mode().mnuRS232Freeze_Click();
    QVERIFY(!rig.console->Modes().RS232Freeze());
    QCOMPARE(rig.view.ticks[ConsoleView::Mode::RS232Freeze], false);
    QCOMPARE(rig.window.log, QStringList{"Unfreeze"});
    QVERIFY(rig.window.open);
    QVERIFY(rig.console->Modes().ProjectorControl());
    QCOMPARE(rig.engine->ProjectorMonitorNumber(), 2);
    QCOMPARE(rig.engine->Window().geometry().topLeft(), QPoint(800, 0));
    QCOMPARE(rig.notices, QStringList{"RS232 flash-freeze mode deactivated (3000 ms)"});
    QVERIFY(rig.prompter.Questions().empty());
}

void tst_FlashFreezeMode::refusedWithoutCodesOrPort_data() {
    QTest::addColumn<QString>("freeze");
    QTest::addColumn<QString>("unfreeze");
    QTest::addColumn<QString>("port");
    QTest::newRow("port 0") << "&H05"
                            << "&H06"
                            << "0";
    QTest::newRow("no port") << "&H05"
                             << "&H06"
                             << "";
    QTest::newRow("no freeze code") << ""
                                    << "&H06"
                                    << "1";
    QTest::newRow("no unfreeze code") << "&H05"
                                      << ""
                                      << "1";
}

void tst_FlashFreezeMode::refusedWithoutCodesOrPort() {
    QFETCH(QString, freeze);
    QFETCH(QString, unfreeze);
    QFETCH(QString, port);
    FreezeRig rig;
    clsOptions& o = clsOptions::Instance();
    o.Serial.PCFreeze = freeze;
    o.Serial.PCUnFreeze = unfreeze;
    o.Serial.PCComPort = port;
    rig.prompter.AnswerMsgBox(vbOK);
    rig.Mode().mnuRS232Freeze_Click();
    QCOMPARE(rig.prompter.Titles(), QStringList{NotSetUp});
    QCOMPARE(rig.prompter.Questions().front().style, int(vbInformation));
    QVERIFY(!rig.console->Modes().RS232Freeze());
    QCOMPARE(rig.view.ticks[ConsoleView::Mode::RS232Freeze], false);
    QVERIFY(rig.window.log.isEmpty());
    QVERIFY(rig.notices.isEmpty());
    QCOMPARE(rig.engine->ProjectorMonitorNumber(), 2);
}

// The switch opens the window at its stored place and closes it storing
// where the operator left it; the setting says whether it is open.
void tst_FlashFreezeMode::windowSwitchStoresItsPlace() {
    FreezeRig rig;
    MiscSettings& misc = clsOptions::Instance().Misc;
    misc.PCLeft = 150;
    misc.PCTop = 75;
    rig.Mode().mnuProjectorControl_Click();
    QVERIFY(rig.console->Modes().ProjectorControl() && misc.ProjectorControlVisible);
    rig.Mode().mnuProjectorControl_Click();
    QCOMPARE(rig.window.log, (QStringList{"open 150,75", "close"}));
    QVERIFY(!rig.console->Modes().ProjectorControl());
    QCOMPARE(rig.view.ticks[ConsoleView::Mode::ProjectorControl], false);
    QVERIFY(!misc.ProjectorControlVisible);
    QCOMPARE(misc.PCLeft, 300);
    QCOMPARE(misc.PCTop, 450);
    QVERIFY(rig.prompter.Questions().empty());
}

void tst_FlashFreezeMode::windowStaysOpenInTheMode() {
    FreezeRig rig;
    rig.Mode().mnuRS232Freeze_Click();
    rig.prompter.AnswerMsgBox(vbOK);
    rig.Mode().mnuProjectorControl_Click();
    QCOMPARE(rig.prompter.Titles(), QStringList{MustStayOpen});
    QVERIFY(rig.window.open);
    QVERIFY(rig.console->Modes().ProjectorControl());
    QCOMPARE(rig.view.ticks[ConsoleView::Mode::ProjectorControl], true);
    // Out of the mode it goes.
    rig.Mode().mnuRS232Freeze_Click();
    rig.Mode().mnuProjectorControl_Click();
    QVERIFY(!rig.window.open);
}

// The control window's Close, Esc, Ctrl+R and close box reach the console's
// switch through the relay the window is made with, once the console's mode
// is attached to it; before, and after it is detached, nothing happens.
void tst_FlashFreezeMode::installedAsTheWindowsSwitch() {
    FreezeRig rig;
    ProjectorControlSwitchRelay relay;
    rig.Mode().mnuRS232Freeze_Click();
    relay.mnuProjectorControl_Click();
    QVERIFY(rig.prompter.Titles().isEmpty());
    relay.Attach(rig.Mode());
    rig.prompter.AnswerMsgBox(vbOK);
    relay.mnuProjectorControl_Click();
    QCOMPARE(rig.prompter.Titles(), QStringList{MustStayOpen});
    relay.Detach(&rig.Mode());
    relay.mnuProjectorControl_Click();
    QCOMPARE(rig.prompter.Titles(), QStringList{MustStayOpen});
}

// Done leaves the mode first, then closes the window, which comes back at
// the next opening where it was left.
void tst_FlashFreezeMode::doneLeavesTheModeAndClosesTheWindow() {
    FreezeRig rig;
    rig.Mode().mnuRS232Freeze_Click();
    rig.window.log.clear();
    rig.console->Done();
    QVERIFY(!rig.console->Modes().RS232Freeze());
    QVERIFY(!rig.console->Modes().ProjectorControl());
    QCOMPARE(rig.window.log, (QStringList{"Unfreeze", "close"}));
    QCOMPARE(rig.engine->ProjectorMonitorNumber(), 2);
    MiscSettings& misc = clsOptions::Instance().Misc;
    QVERIFY(misc.ProjectorControlVisible);
    QVERIFY(rig.prompter.Questions().empty());
    rig.window.log.clear();
    rig.Open();
    QCOMPARE(rig.window.log, QStringList{"open 300,450"});
    QVERIFY(rig.console->Modes().ProjectorControl());
}

// A macro that plays on after Done keeps the mode it plays in.
void tst_FlashFreezeMode::doneInAMacroKeepsTheMode() {
    FreezeRig rig;
    rig.Mode().mnuRS232Freeze_Click();
    rig.console->Modes().TakeTick(ConsoleView::Mode::PlayMacro, true);
    rig.console->Done();
    rig.console->Modes().TakeTick(ConsoleView::Mode::PlayMacro, false);
    QVERIFY(rig.console->Modes().RS232Freeze());
    QVERIFY(rig.window.open);
}

// The program's control window on a port that cannot be opened: every
// flash-freeze of the mode reports it at both presses.
void tst_FlashFreezeMode::portThatWillNotOpenSaysSoAtEachFlash() {
    ProjectorControlOpener program;
    FreezeRig rig(&program);
    // The window may outlive the test; its switch does too.
    static ProjectorControlSwitchRelay relay;
    relay.Attach(rig.Mode());
    static PresentationLink::StandIn noSlides;
    static SongProjectorSetup::StandIn noSong;
    static SetupsLiveControls::StandIn noControls;
    RegisterSetupsForms(relay, noSlides, noSong, noControls);
    clsOptions::Instance().Serial.PCComPort = rig.home.File(QStringLiteral("no-such-port"));
    ProjectorControlPresser::Connect(*rig.engine);
    rig.Mode().mnuRS232Freeze_Click();
    QVERIFY(rig.console->Modes().RS232Freeze());
    QWidget* control = FindForm(QStringLiteral("frmProjectorControl"));
    QVERIFY(control && control->isVisible());
    QVERIFY(rig.prompter.Questions().empty());
    for (int i = 1; i <= 2; ++i) {
        rig.prompter.AnswerMsgBox(vbOK);
        rig.prompter.AnswerMsgBox(vbOK);
        rig.engine->FlashFreeze();
        QCOMPARE(rig.prompter.Titles().count(QStringLiteral("Communication error!")), 2 * i);
    }
    QVERIFY(rig.console->Modes().RS232Freeze());
    rig.engine->SetSerialControl(nullptr);
    control->hide();
    control->setParent(nullptr, control->windowFlags());
    rig.console->Modes().TakeTick(ConsoleView::Mode::RS232Freeze, false);
    rig.console->Modes().TakeTick(ConsoleView::Mode::ProjectorControl, false);
    relay.Detach(&rig.Mode());
}

// The console window's entries: one click, one flip, the tick following the
// controller.
void tst_FlashFreezeMode::menuEntriesFlipOnce() {
    FakeControlWindow window;
    ConsoleRig rig([&window](WindowLinkStandIns& links) { links.ControlWindow = &window; });
    clsOptions& o = clsOptions::Instance();
    FakeControlWindow::SetUpSerialControl();
    o.Misc.PCLeft = o.Misc.PCTop = 0;
    rig.Open();
    rig.console->Console().FlashFreeze().ShowStatus = [](const QString&, int) {};
    const ConsoleUi ui(*rig.console);
    auto* control = ui.Find<QAction>(QStringLiteral("mnuProjectorControl"));
    LiveConsole& c = rig.console->Console();
    control->trigger();
    QVERIFY(control->isChecked() && c.Modes().ProjectorControl());
    control->trigger();
    QVERIFY(!control->isChecked() && !c.Modes().ProjectorControl());
    ui.mnuRS232Freeze->trigger();
    QVERIFY(ui.mnuRS232Freeze->isChecked() && c.Modes().RS232Freeze());
    QVERIFY(control->isChecked() && c.Modes().ProjectorControl());
    ui.mnuRS232Freeze->trigger();
    QVERIFY(!ui.mnuRS232Freeze->isChecked() && !c.Modes().RS232Freeze());
    QCOMPARE(window.log, (QStringList{"open 0,0", "close", "open 300,450", "Unfreeze"}));
    QVERIFY(rig.prompter.Questions().empty());
}

// The type-ahead box, which has the focus after a song loads, would take
// Ctrl+Z as Undo.
void tst_FlashFreezeMode::ctrlZFromTheTypeAheadBox() {
    FakeControlWindow window;
    ConsoleRig rig([&window](WindowLinkStandIns& links) { links.ControlWindow = &window; });
    FakeControlWindow::SetUpSerialControl();
    frmDisplayManager& c = *rig.console;
    c.show();
    QVERIFY(QTest::qWaitForWindowActive(&c, EventTimeoutMs));
    rig.Open();
    c.Console().FlashFreeze().ShowStatus = [](const QString&, int) {};
    const ConsoleUi ui(c);
    QCOMPARE(QApplication::focusWidget(), ui.txtZoom);
    QTest::keyClick(ui.txtZoom, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(c.Console().Modes().RS232Freeze());
    QVERIFY(ui.mnuRS232Freeze->isChecked());
    QTest::keyClick(ui.txtZoom, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!c.Console().Modes().RS232Freeze());
    QVERIFY(rig.prompter.Questions().empty());
    c.hide();
}

QTEST_MAIN(tst_FlashFreezeMode)
#include "tst_flashfreezemode.moc"
