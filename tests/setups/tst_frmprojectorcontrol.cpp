/*
 * Checks the projector control window, its codes and comm port windows, and the bytes they send,
 * read back from the far end of a SocatPair. The forms are registered once, with a relay as their
 * switch, so a test can attach a CountingSwitch to it for its own duration. The control window can
 * stay loaded from one test to the next: tests mostly hide it, and those that need a fresh one
 * unload it and flush deferred deletes first. Options and engine are singletons, so tests that
 * depend on stored values set them before the window is loaded or shown.
 */
#include "console/frmDisplayManager.h"
#include "core/FormRegistry.h"
#include "core/PresentationLink.h"
#include "core/ProjectorControlSwitchRelay.h"
#include "core/SetupsLiveControls.h"
#include "core/SongProjectorSetup.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "setups/ProjectorCode.h"
#include "setups/ProjectorControlOpener.h"
#include "setups/ProjectorControlPresser.h"
#include "setups/ProjectorSetupsEntry.h"
#include "setups/frmCommSettings.h"
#include "setups/frmProjectorCodes.h"
#include "setups/frmProjectorControl.h"
#include "tests/console/ConsoleRig.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SocatPair.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"

#include "core/FormLook.h"
#include "core/SideLookPreviews.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// The switch the control window is made with: the console's, when a test
// attaches one.
ProjectorControlSwitchRelay& Switch() {
    // Static, so the forms can be registered with one lasting object while the switch behind it
    // changes from test to test.
    static ProjectorControlSwitchRelay relay;
    return relay;
}

class CountingSwitch : public ProjectorControlSwitch {
public:
    // Attached for exactly the lifetime of the object: a test declares one as a local, and leaving
    // the test, even through a failed check, detaches it again.
    CountingSwitch() { Switch().Attach(*this); }
    ~CountingSwitch() override { Switch().Detach(this); }
    // Counts and does nothing else, so a window that leaves its closing to the switch stays open.
    void mnuProjectorControl_Click() override { ++clicks; }
    int clicks = 0;
};

frmProjectorControl* ControlWindow() {
    // The window may still be loaded from an earlier test, with whatever state that test left in
    // it. Call UnloadForm first where this matters.
    return LoadFormAs<frmProjectorControl>(QStringLiteral("frmProjectorControl"));
}

QByteArray Block(const QByteArray& head) {
    // Each code travels as a block of fixed size, the code first and zero bytes after it. A head
    // given as a string literal ends at its first zero byte, so a code containing one needs an
    // explicit length.
    return head + QByteArray(ProjectorCode::BufferSize - head.size(), '\0');
}

} // namespace

// The projector control window and its two settings windows as the operator
// sees them, and the engine's flash-freeze pressing the control window.
class tst_frmProjectorControl : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        static PresentationLink::StandIn noSlides;
        static SongProjectorSetup::StandIn noSong;
        static SetupsLiveControls::StandIn noControls;
        RegisterSetupsForms(Switch(), noSlides, noSong, noControls);
    }
    void cleanupTestCase() {
        UnloadForm(QStringLiteral("frmProjectorControl"));
        // Unloading may leave the object to a deferred delete, which normally waits for an event
        // loop. Delivering it here destroys the window before the engine and the options are
        // released below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clsProjector::ReleaseInstance();
        clsOptions::ReleaseInstance();
    }
    void captionsFitAndAccessKeysAreUnique();
    void everyWayOfClosingAsksTheSwitch_data();
    void everyWayOfClosingAsksTheSwitch();
    void flashFreezeSendsUnfreezeThenFreeze();
    void markedInputSendsAgain();
    void codesWindowCloseBoxCancelKeepsTheEdits();
    void consoleOpensTheWindowAsLeft_data();
    void consoleOpensTheWindowAsLeft();
    void setupAndConfigureOpenTheirWindows();
    void previewShowsWindowAndButtonColours_data();
    void previewShowsWindowAndButtonColours();
};

void tst_frmProjectorControl::captionsFitAndAccessKeysAreUnique() {
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions::Instance().ApplyBuiltInDefaults();
    frmProjectorControl* window = ControlWindow();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, EventTimeoutMs));
    QCOMPARE(window->windowTitle(), QStringLiteral("Projector control"));
    VERIFY_CAPTIONS_FIT(window);
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(window);
    window->hide();

    // Made directly on the control window's own Control(), without the form registry and without a
    // modal loop, so the test can go straight on to inspect it.
    frmProjectorCodes codes(window->Control());
    codes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&codes, EventTimeoutMs));
    QCOMPARE(codes.windowTitle(), QStringLiteral("Projector control settings"));
    VERIFY_CAPTIONS_FIT(&codes);
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(&codes);

    // Works on the codes held by the window above. Being declared later it is destroyed first, so
    // it never outlives them.
    frmCommSettings comm(codes.Codes(), window->Control(), &codes);
    comm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&comm, EventTimeoutMs));
    QCOMPARE(comm.windowTitle(), QStringLiteral("Comm port settings"));
    VERIFY_CAPTIONS_FIT(&comm);
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(&comm);
    // Nothing was stored after ApplyBuiltInDefaults, so this is the default speed.
    QCOMPARE(comm.Form().cboBaudRate->currentText(), QStringLiteral("9600"));
    QCOMPARE(comm.Form().cboStopBits->count(), 3);
}

void tst_frmProjectorControl::everyWayOfClosingAsksTheSwitch_data() {
    // These strings are compared in the test itself. A name it does not know would fall through to
    // the close box branch, so a new way needs a branch of its own.
    QTest::addColumn<QString>("way");
    QTest::newRow("Close") << "Close";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Ctrl+R") << "Ctrl+R";
    QTest::newRow("close box") << "close box";
}

// The switch decides; this one keeps the window open.
void tst_frmProjectorControl::everyWayOfClosingAsksTheSwitch() {
    QFETCH(QString, way);
    TestHome home;
    ScriptedPrompter prompter;
    CountingSwitch projectorSwitch;
    frmProjectorControl* window = ControlWindow();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, EventTimeoutMs));
    if (way == "Close") {
        QTest::mouseClick(window->Form().cmdDone, Qt::LeftButton);
    } else if (way == "Esc") {
        QTest::keyClick(window, Qt::Key_Escape);
    } else if (way == "Ctrl+R") {
        // A shortcut is delivered only in the active window, and being exposed does not guarantee
        // that, so the window is activated and waited for.
        QApplication::setActiveWindow(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), EventTimeoutMs);
        QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    } else {
        window->close();
    }
    // Exactly one: a way that asked twice, say once for the key and once for the close it causes,
    // would toggle a real switch back again.
    QCOMPARE(projectorSwitch.clicks, 1);
    QVERIFY(window->isVisible());
    QVERIFY(prompter.Questions().empty());
    // hide() sends no close event, so the switch is not asked here. A close() would leave the
    // window open.
    window->hide();
}

// The engine's flash-freeze through the real control window (loaded hidden
// by the press) and the real pacer: the unfreeze block, then the freeze
// block.
void tst_frmProjectorControl::flashFreezeSendsUnfreezeThenFreeze() {
    TestHome home;
    ScriptedPrompter prompter;
    SocatPair pair;
    QVERIFY2(pair.Started().isEmpty(), qPrintable(pair.Started()));
    // A window left by an earlier test would hide whether the press loads one by itself, so it is
    // removed completely first.
    UnloadForm(QStringLiteral("frmProjectorControl"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clsOptions& o = clsOptions::Instance();
    o.ApplyBuiltInDefaults();
    o.Serial.PCComPort = pair.Port();
    // Codes are stored as text, one &H number for each byte: this one becomes the two bytes C1 05.
    o.Serial.PCFreeze = "&HC1 &H05";
    o.Serial.PCUnFreeze = "&HC1 &H06";
    clsProjector& engine = clsProjector::Instance();
    ProjectorControlPresser::Connect(engine);
    engine.FlashFreeze();
    // The engine outlives this test, so its serial control is taken away right after the flash,
    // before a failing check can leave the test early.
    engine.SetSerialControl(nullptr);
    QVERIFY(prompter.Questions().empty());
    // Two whole blocks in order: C1 06 padded with zeros for unfreeze, then C1 05 padded for
    // freeze. The read waits up to the timeout, as the blocks may arrive with a delay.
    QCOMPARE(pair.ReadPeer(2 * ProjectorCode::BufferSize, EventTimeoutMs),
             Block("\xc1\x06") + Block("\xc1\x05"));
    QWidget* window = FindForm(QStringLiteral("frmProjectorControl"));
    QVERIFY(window);
    // Pressing the window for the engine must not bring it up in front of the operator.
    QVERIFY(!window->isVisible());
}

// Choosing the marked input again sends its code again; the buttons send
// through the window's own clicks.
void tst_frmProjectorControl::markedInputSendsAgain() {
    TestHome home;
    ScriptedPrompter prompter;
    SocatPair pair;
    QVERIFY2(pair.Started().isEmpty(), qPrintable(pair.Started()));
    clsOptions& o = clsOptions::Instance();
    o.ApplyBuiltInDefaults();
    o.Serial.PCComPort = pair.Port();
    o.Serial.PCVGA1Input = "&H31";
    o.Serial.PCBlank = "&H42";
    frmProjectorControl* window = ControlWindow();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, EventTimeoutMs));
    QTest::mouseClick(window->Form().optVGA1, Qt::LeftButton);
    QVERIFY(window->Form().optVGA1->isChecked());
    // Clicking a checked option does not change its state, so sending on a change of state would
    // miss this click; the send has to follow the click itself.
    QTest::mouseClick(window->Form().optVGA1, Qt::LeftButton);
    QVERIFY(window->Form().optVGA1->isChecked());
    QTest::mouseClick(window->Form().cmdBlank, Qt::LeftButton);
    QVERIFY(prompter.Questions().empty());
    // Three clicks, three blocks: 31 for the input, 31 for the same input again, 42 for blank.
    QCOMPARE(pair.ReadPeer(3 * ProjectorCode::BufferSize, EventTimeoutMs),
             Block("\x31") + Block("\x31") + Block("\x42"));
    window->hide();
}

void tst_frmProjectorControl::codesWindowCloseBoxCancelKeepsTheEdits() {
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions& o = clsOptions::Instance();
    o.ApplyBuiltInDefaults();
    o.Serial.PCComPort = "3";
    frmProjectorControl* window = ControlWindow();
    QVERIFY(window);
    frmProjectorCodes codes(window->Control());
    codes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&codes, EventTimeoutMs));
    // The option buttons count from 0 and the ports from 1, so stored port "3" marks optComPort_2.
    QVERIFY(codes.Form().optComPort_2->isChecked());
    QVERIFY(!codes.Form().optComPort_0->isChecked());
    QTest::keyClicks(codes.Form().txtCode_3, "&H05");
    // Typing alone marks the codes as changed, and this is what makes the close box ask later.
    QVERIFY(codes.Codes().PCChanged);
    QTest::mouseClick(codes.Form().optComPort_0, Qt::LeftButton);
    QVERIFY(codes.Form().optComPort_0->isChecked());
    QVERIFY(!codes.Form().optComPort_2->isChecked());
    // Scripted before close(), since the question is asked and answered inside that call.
    prompter.AnswerMsgBox(vbCancel);
    codes.close();
    // Cancel refuses the closing: the window stays with the typed code in it, while the stored
    // freeze code and port are still those from before the edits.
    QVERIFY(codes.isVisible());
    QCOMPARE(prompter.Titles(), QStringList{"Save changes?"});
    QCOMPARE(codes.Form().txtCode_3->text(), QStringLiteral("&H05"));
    QCOMPARE(o.Serial.PCFreeze, QString());
    QCOMPARE(o.Serial.PCComPort, QString("3"));
}

void tst_frmProjectorControl::consoleOpensTheWindowAsLeft_data() {
    QTest::addColumn<bool>("visible");
    QTest::newRow("open at the last end") << true;
    QTest::newRow("closed at the last end") << false;
}

// The console's opening shows the window, at its stored place and owned by
// the console, when it was open at the last end, and ticks its entry.
void tst_frmProjectorControl::consoleOpensTheWindowAsLeft() {
    QFETCH(bool, visible);
    UnloadForm(QStringLiteral("frmProjectorControl"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Declared before the rig, which is given its address, so that it is destroyed after the
    // console that uses it.
    ProjectorControlOpener program;
    ConsoleRig rig([&program](WindowLinkStandIns& links) { links.ControlWindow = &program; });
    MiscSettings& misc = clsOptions::Instance().Misc;
    // Set after the rig is built and before Open(), because the opening console is what reads
    // them.
    misc.ProjectorControlVisible = visible;
    misc.PCLeft = 1500;
    misc.PCTop = 750;
    rig.Open();
    QCOMPARE(ConsoleUi(*rig.console).Find<QAction>("mnuProjectorControl")->isChecked(), visible);
    QWidget* window = FindForm(QStringLiteral("frmProjectorControl"));
    QCOMPARE(window != nullptr, visible);
    // The closed row ends here, its entry unticked and no window loaded; the rest looks at an open
    // window.
    if (!window)
        return;
    QVERIFY(window->isVisible());
    QCOMPARE(window->parentWidget(), rig.console.get());
    // Stored places are in units of 15 to a pixel: 1500 / 15 = 100 and 750 / 15 = 50.
    QCOMPARE(window->pos(), QPoint(100, 50));
    // The window outlives this console, as it would be unloaded with it.
    window->hide();
    // Without a parent the window is not deleted along with the console. The flags are passed on
    // because setParent with a parent alone would reset them.
    window->setParent(nullptr, window->windowFlags());
}

// "Setup..." opens the codes window over the control window, its
// "Configure..." the port settings window over the codes window; each is made
// for its use, shows the stored values and is gone when closed.
void tst_frmProjectorControl::setupAndConfigureOpenTheirWindows() {
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions& o = clsOptions::Instance();
    o.ApplyBuiltInDefaults();
    o.Serial.PCComPort = "2";
    o.Serial.PCBaudRate = "19200";
    o.Serial.PCFreeze = "&H05";
    frmProjectorControl* window = ControlWindow();
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, EventTimeoutMs));
    // Filled in by the timer callbacks, where a failing QVERIFY could not end the test, and
    // compared as a whole afterwards. The order of its entries is part of the check.
    QStringList seen;
    // The windows are modal: what is done in them runs from the event loop
    // each turns while it is open.
    const auto shown = [](const char* name) -> QWidget* {
        QWidget* w = nullptr;
        // qWaitFor keeps processing events while it polls, so the window can finish opening. The
        // result is null when it does not show in time.
        const bool found = QTest::qWaitFor(
            [&] {
                w = FindForm(QString::fromLatin1(name));
                return w && w->isVisible();
            },
            EventTimeoutMs);
        return found ? w : nullptr;
    };
    // Queued before the click on "Setup...", which does not return until the codes window has
    // closed.
    QTimer::singleShot(0, window, [&] {
        auto* codes = dynamic_cast<frmProjectorCodes*>(shown("frmProjectorCodes"));
        if (!codes)
            return;
        seen << codes->windowTitle();
        // Stored port "2" is optComPort_1, and txtCode_3 is the field of the freeze code.
        if (codes->parentWidget() == window && codes->Form().optComPort_1->isChecked() &&
            codes->Form().txtCode_3->text() == "&H05")
            seen << "codes as stored";
        // Capturing the locals by reference works because this runs during the "Configure..."
        // click below, while the enclosing callback is still on the stack.
        QTimer::singleShot(0, codes, [&] {
            auto* comm = dynamic_cast<frmCommSettings*>(shown("frmCommSettings"));
            if (!comm)
                return;
            seen << comm->windowTitle();
            if (comm->parentWidget() == codes && comm->Form().cboBaudRate->currentText() == "19200")
                seen << "settings as stored";
            QTest::mouseClick(comm->Form().cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(codes->Form().cmdConfigureComPort, Qt::LeftButton);
        // The click has returned, so the port window is closed. This records that it has also left
        // the registry, not merely been hidden.
        seen << (FindForm(QStringLiteral("frmCommSettings")) ? "still there" : "gone");
        // Ends the codes window's modal loop and so lets the outer click on "Setup..." return to
        // the test.
        QTest::mouseClick(codes->Form().cmdDone, Qt::LeftButton);
    });
    QTest::mouseClick(window->Form().cmdCodes, Qt::LeftButton);
    QCOMPARE(seen, (QStringList{"Projector control settings", "codes as stored",
                                "Comm port settings", "settings as stored", "gone"}));
    QVERIFY(!FindForm(QStringLiteral("frmProjectorCodes")));
    QVERIFY(prompter.Questions().empty());
    QVERIFY(window->isVisible());
    window->hide();
}

void tst_frmProjectorControl::previewShowsWindowAndButtonColours_data() {
    // The choice travels as a plain int, which Qt Test can store without registering the enum, and
    // is cast back when used. The last two columns say which colours are expected to change.
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("windowsDefaults");
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("buttons");
    QTest::newRow("window background")
        << int(LookChoice::WindowBackground) << false << true << false;
    QTest::newRow("buttons") << int(LookChoice::Buttons) << false << false << true;
    QTest::newRow("windows defaults off")
        << int(LookChoice::WindowsDefaults) << false << true << true;
    QTest::newRow("windows defaults on")
        << int(LookChoice::WindowsDefaults) << true << true << true;
    // A look always carries all its colours; here the choice names the text, so neither the window
    // nor the buttons may change.
    QTest::newRow("text colour") << int(LookChoice::TextColor) << false << false << false;
}

// The visual preferences reach the loaded control window, hidden or not:
// the window, its frame and input options take the window colour, its
// command buttons the button colour.
void tst_frmProjectorControl::previewShowsWindowAndButtonColours() {
    QFETCH(int, choice);
    QFETCH(bool, windowsDefaults);
    QFETCH(bool, background);
    QFETCH(bool, buttons);
    TestHome home;
    ScriptedPrompter prompter;
    // Each row starts with a new window, or the colours previewed by the row before would be taken
    // for the original ones.
    UnloadForm(QStringLiteral("frmProjectorControl"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clsOptions::Instance().ApplyBuiltInDefaults();
    frmProjectorControl* window = ControlWindow();
    QVERIFY(window);
    const auto joined = [window] {
        const std::vector<LookPreview*> open = SideLookPreviews::Open();
        // Compares addresses and reads nothing through the pointer, so it can still be asked after
        // the window has been destroyed.
        return std::find(open.begin(), open.end(), window) != open.end();
    };
    // Merely loading the window enters it in the list of previews; it has not been shown in this
    // test.
    QVERIFY(joined());
    const QColor buttonBefore = window->Form().cmdFreeze->palette().color(QPalette::Button);
    const QColor optionBefore = window->Form().optVGA1->palette().color(QPalette::Window);
    // Three different colours, so that one applied in the place of another would be noticed.
    WindowLook look;
    look.UseWindowsDefaults = windowsDefaults;
    look.WindowBackColor = 0x00336699;
    look.ButtonColor = 0x00114477;
    look.TextColor = 0x000000FF;
    window->PreviewLook(look, LookChoice(choice));
    // With Windows defaults on, the look's own colours are ignored: the window is expected in the
    // system workspace colour and the buttons in the system button face.
    const QColor windowColour = ColorFromValue(windowsDefaults ? SystemWorkspace : 0x00336699);
    const QColor buttonColour = ColorFromValue(windowsDefaults ? SystemButtonFace : 0x00114477);
    if (background) {
        QCOMPARE(FormBackColor(window), windowColour);
        QCOMPARE(window->Form().fraInput->palette().color(QPalette::Window), windowColour);
        QCOMPARE(window->Form().optVGA1->palette().color(QPalette::Window), windowColour);
        QCOMPARE(window->Form().optVideo2->palette().color(QPalette::Window), windowColour);
    } else {
        QCOMPARE(window->Form().optVGA1->palette().color(QPalette::Window), optionBefore);
    }
    // The colour before the preview was read from cmdFreeze alone, so rows that leave the buttons
    // unchanged also rely on all three starting alike.
    for (QPushButton* b :
         {window->Form().cmdFreeze, window->Form().cmdCodes, window->Form().cmdDone})
        QCOMPARE(b->palette().color(QPalette::Button), buttons ? buttonColour : buttonBefore);
    UnloadForm(QStringLiteral("frmProjectorControl"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!FindForm(QStringLiteral("frmProjectorControl")));
    // The window must take itself off the list when it goes, or a later preview would be sent to a
    // destroyed object.
    QVERIFY(!joined());
}

QTEST_MAIN(tst_frmProjectorControl)
#include "tst_frmprojectorcontrol.moc"
