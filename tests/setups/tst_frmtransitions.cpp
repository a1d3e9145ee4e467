#include "core/PresentationLink.h"
#include "core/ProjectorControlSwitch.h"
#include "core/SetupsLiveControls.h"
#include "core/SongProjectorSetup.h"
#include "core/WindowLookup.h"
#include "live/LiveOutput.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "setups/ProjectorSetupsEntry.h"
#include "setups/frmTransitions.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"
#include "tests/support/WhatsThisCheck.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Runs user on the editor once it shows modally.
void WhenShown(std::function<void(frmTransitions&)> user) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, user] {
        auto* window = qobject_cast<frmTransitions*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        user(*window);
    });
    timer->start();
}

} // namespace

// The transition editor window and the calling protocol the console's
// transition commands use.
class tst_frmTransitions : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() { clsOptions::ReleaseInstance(); }
    void captionsFitAndAccessKeysAreUnique();
    void doneGivesTheEditedString();
    void cancelGivesNothing();
    void closeBoxKeepsTheEdits();
    void clearingCaptionsFixTheExit();
    void consolePickersReachTheRegisteredWindow();
};

void tst_frmTransitions::captionsFitAndAccessKeysAreUnique() {
    TestHome home;
    ScriptedPrompter prompter;
    frmTransitions window;
    window.SetCaption(QStringLiteral("Select 'Show picture' transition"));
    window.InitControls(QStringLiteral("Blinds-split Random 20 0 ScrollHoriz Random 20"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, EventTimeoutMs));
    QCOMPARE(window.windowTitle(), QStringLiteral("Select 'Show picture' transition"));
    VERIFY_CAPTIONS_FIT(&window);
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(&window);
    VERIFY_ACCESS_KEYS_UNIQUE(&window);
    VERIFY_WHATS_THIS_TEXTS(&window);
    QCOMPARE(window.Form().lblSpeed->text(), QStringLiteral("10"));
    QVERIFY(window.Form().cboExitDirection->isEnabled());
    window.Editor().cmdDone_Click();
    window.hide();
}

void tst_frmTransitions::doneGivesTheEditedString() {
    TestHome home;
    ScriptedPrompter prompter;
    LiveOutput::Of(clsProjector::Instance()).UseTransition(Transition("Iris In 20 0 None --- 25"));
    WhenShown([](frmTransitions& w) {
        QCOMPARE(w.Form().cboType->currentText(), QStringLiteral("Blinds"));
        w.Form().cboType->setCurrentIndex(w.Form().cboType->findText("Spiral"));
        QCOMPARE(w.Form().cboDirection->currentText(), QStringLiteral("Out"));
        w.Form().cboDirection->setCurrentIndex(1);
        w.Form().scrSpeed->setValue(12);
        QCOMPARE(w.Form().lblSpeed->text(), QStringLiteral("2"));
        // Preview in between would change the current transition.
        LiveOutput::Of(clsProjector::Instance())
            .UseTransition(Transition("Wipe Up 30 0 None --- 25"));
        QTest::mouseClick(w.Form().cmdDone, Qt::LeftButton);
    });
    const std::optional<Transition> edited =
        EditTransition(QStringLiteral("Select 'Show logo' transition"),
                       Transition("Blinds Down 15 0 None --- 10"), nullptr);
    QVERIFY(edited);
    QCOMPARE(edited->Text(), QStringLiteral("Spiral In 12 0 None --- 10"));
    QCOMPARE(LiveOutput::Of(clsProjector::Instance()).TransitionCurrent().Text(),
             QStringLiteral("Iris In 20 0 None --- 25"));
    QVERIFY(prompter.Questions().empty());
    // The engine goes before the settings it is registered with.
    clsProjector::ReleaseInstance();
}

void tst_frmTransitions::cancelGivesNothing() {
    TestHome home;
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbYes);
    WhenShown([](frmTransitions& w) {
        w.Form().cboExitTransType->setCurrentIndex(w.Form().cboExitTransType->findText("Wipe"));
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    QVERIFY(
        !EditTransition(QStringLiteral("Select default song transition"), Transition(), nullptr));
    QCOMPARE(prompter.Titles(), QStringList{"Confirm cancel"});
}

void tst_frmTransitions::closeBoxKeepsTheEdits() {
    TestHome home;
    ScriptedPrompter prompter;
    WhenShown([](frmTransitions& w) {
        w.Form().cboExitTransType->setCurrentIndex(w.Form().cboExitTransType->findText("Blank"));
        w.close();
    });
    const std::optional<Transition> edited =
        EditTransition(QStringLiteral("Select Bible verse transition"),
                       Transition("Wipe Left 20 255 None --- 25"), nullptr);
    QVERIFY(edited);
    QCOMPARE(edited->Text(), QStringLiteral("Wipe Left 20 255 Blank --- 25"));
}

void tst_frmTransitions::clearingCaptionsFixTheExit() {
    TestHome home;
    ScriptedPrompter prompter;
    WhenShown([](frmTransitions& w) {
        QVERIFY(!w.Form().cboExitTransType->isEnabled());
        QVERIFY(!w.Form().shpColor->isVisible());
        QTest::mouseClick(w.Form().cmdDone, Qt::LeftButton);
    });
    const std::optional<Transition> edited =
        EditTransition(QStringLiteral("Select 'Clear words' transition"),
                       Transition("Wipe Left 20 255 Iris Out 12"), nullptr);
    QVERIFY(edited);
    QCOMPARE(edited->Text(), QStringLiteral("Wipe Left 20 255 None --- 12"));
}

// The console's pickers load the editor through the registry and run the
// same protocol on it; after it they find it unloaded.
void tst_frmTransitions::consolePickersReachTheRegisteredWindow() {
    TestHome home;
    ScriptedPrompter prompter;
    static ProjectorControlSwitch::StandIn noConsole;
    static PresentationLink::StandIn noSlides;
    static SongProjectorSetup::StandIn noSong;
    static SetupsLiveControls::StandIn noControls;
    RegisterSetupsForms(noConsole, noSlides, noSong, noControls);
    TransitionEditorWindow* editor = TransitionEditorWindow::Load();
    QVERIFY(dynamic_cast<frmTransitions*>(editor));
    WhenShown([](frmTransitions& w) {
        QCOMPARE(w.Form().cboType->currentText(), QStringLiteral("Iris"));
        QTest::mouseClick(w.Form().cmdDone, Qt::LeftButton);
    });
    const std::optional<QString> edited =
        editor->Edit(QStringLiteral("Select default song transition"),
                     QStringLiteral("Iris In 20 0 None --- 25"), false, nullptr);
    TransitionEditorWindow::Unload();
    QCOMPARE(edited.value_or(QString()), QStringLiteral("Iris In 20 0 None --- 25"));
    QVERIFY(!IsFormLoaded(QStringLiteral("frmTransitions")));
}

QTEST_MAIN(tst_frmTransitions)
#include "tst_frmtransitions.moc"
