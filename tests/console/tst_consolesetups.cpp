#include "tests/console/ConsoleRig.h"

#include "core/FormRegistry.h"
#include "core/PresentationLink.h"
#include "core/ProjectorControlSwitch.h"
#include "core/SetupsLiveControlsRelay.h"
#include "core/SongProjectorSetupRelay.h"
#include "settings/clsOptions.h"
#include "setups/ProjectorSetupsEntry.h"
#include "setups/SetupsWindowOpening.h"
#include "setups/frmProjectorOptions.h"
#include "tests/support/Waits.h"

#include <QTest>

using Mode = ProjectorSetups::SetupsMode;
Q_DECLARE_METATYPE(SetupsLiveControls::LiveButton)
Q_DECLARE_METATYPE(ConsoleView::Button)

namespace {
// The console's current song and live controls as the setups window reaches
// them: the window outlives each rig, its relays stay for the whole run and
// each rig's console is attached to them while it lives, as the program
// attaches its console.
struct SetupsLinks {
    explicit SetupsLinks(frmDisplayManager& console)
        : song(console.Console().SongSetup()), controls(console.Console().LiveControls()) {
        Song().Attach(song);
        Controls().Attach(controls);
    }
    ~SetupsLinks() {
        Song().Detach(&song);
        Controls().Detach(&controls);
    }
    SetupsLinks(const SetupsLinks&) = delete;
    SetupsLinks& operator=(const SetupsLinks&) = delete;
    static SongProjectorSetupRelay& Song() {
        static SongProjectorSetupRelay relay;
        return relay;
    }
    static SetupsLiveControlsRelay& Controls() {
        static SetupsLiveControlsRelay relay;
        return relay;
    }
    SongProjectorSetup& song;
    SetupsLiveControls& controls;
};
} // namespace

// The console's two projector setup entries open the setups window in the
// mode their captions name, and the window takes the console's live
// controls while it is open.
class tst_ConsoleSetups : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() {
        UnloadForm(QStringLiteral("frmProjectorOptions"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void entriesOpenTheirModes_data();
    void entriesOpenTheirModes();
    void liveButtonsAreTheConsoles_data();
    void liveButtonsAreTheConsoles();
};

void tst_ConsoleSetups::entriesOpenTheirModes_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("mode");
    QTest::newRow("Edit default projector setup")
        << "mnuProjectorSetups" << int(Mode::DefaultSetup);
    QTest::newRow("Edit projector setup files") << "mnuEditProjSetups" << int(Mode::SetupFiles);
}

void tst_ConsoleSetups::entriesOpenTheirModes() {
    QFETCH(QString, entry);
    QFETCH(int, mode);
    SetupsWindowOpening program;
    ConsoleRig rig([&program](WindowLinkStandIns& links) { links.SetupsOpening = &program; });
    static ProjectorControlSwitch::StandIn noConsole;
    static PresentationLink::StandIn noSlides;
    RegisterSetupsForms(noConsole, noSlides, SetupsLinks::Song(), SetupsLinks::Controls());
    const SetupsLinks links(*rig.console);
    rig.Open();
    ConsoleUi ui(*rig.console);
    QAction* action = ui.Find<QAction>(entry);
    QCOMPARE(action->text().startsWith(QStringLiteral("Edit &default")),
             mode == int(Mode::DefaultSetup));
    const bool freezeEnabled = ui.cmdFreeze->isEnabled();
    action->trigger();
    auto* window =
        dynamic_cast<frmProjectorOptions*>(FindForm(QStringLiteral("frmProjectorOptions")));
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), EventTimeoutMs);
    QCOMPARE(int(window->Setups().Mode), mode);
    QCOMPARE(window->Setups().ProjectorOptionsReloadFile,
             rig.home.File(QStringLiteral("Curproj.dat")));
    QVERIFY(!ui.lstSongList->isEnabled());
    QVERIFY(!ui.cmdFreeze->isEnabled());
    QVERIFY(!ui.txtStanza[0]->isEnabled());
    // Closing gives them back.
    if (mode == int(Mode::DefaultSetup))
        window->cmdCancel_Click();
    else
        window->cmdDone_Click();
    QVERIFY(!window->isVisible());
    QVERIFY(ui.lstSongList->isEnabled());
    QVERIFY(ui.txtStanza[0]->isEnabled());
    QCOMPARE(ui.cmdFreeze->isEnabled(), freezeEnabled);
}

void tst_ConsoleSetups::liveButtonsAreTheConsoles_data() {
    using Live = SetupsLiveControls::LiveButton;
    using Button = ConsoleView::Button;
    QTest::addColumn<Live>("live");
    QTest::addColumn<Button>("button");
    QTest::newRow("I I") << Live::Freeze << Button::Freeze;
    QTest::newRow("<") << Live::PrevSub << Button::PrevSub;
    QTest::newRow("<<") << Live::PrevFull << Button::PrevFull;
    QTest::newRow(">") << Live::NextSub << Button::NextSub;
    QTest::newRow(">>") << Live::NextFull << Button::NextFull;
}

// The controls the setups window takes are the console controller's own
// view: each button it parks is the button the console's steps enable, the
// rest of the live controls go and come back together, and the focus goes
// back to the console window.
void tst_ConsoleSetups::liveButtonsAreTheConsoles() {
    QFETCH(SetupsLiveControls::LiveButton, live);
    QFETCH(ConsoleView::Button, button);
    LiveConsoleRig rig;
    SetupsLiveControls& controls = rig.console->LiveControls();
    rig.view.SetEnabled(button, false);
    QVERIFY(!controls.ButtonEnabled(live));
    controls.SetButtonEnabled(live, true);
    QVERIFY(rig.view.Enabled(button));
    QVERIFY(controls.ButtonEnabled(live));
    controls.SetLiveControlsEnabled(false);
    QVERIFY(!rig.view.liveControls);
    controls.SetLiveControlsEnabled(true);
    QVERIFY(rig.view.liveControls);
    controls.FocusConsole();
    QCOMPARE(rig.view.activations, 1);
}

QTEST_MAIN(tst_ConsoleSetups)
#include "tst_consolesetups.moc"
