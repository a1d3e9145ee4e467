/*
 * Tests what happens when the console opens the projector setups window: which file the window is
 * told to reload, which question comes first, and what an OK or Cancel leaves behind. The question
 * tests give the console a recording opening and compare its log of load, show and unload, while
 * the last test opens the real window and watches whether screens still animate. A test first puts
 * the console into a state (a mode, a freeze, a verse on screen), then queues the message box
 * answer, then calls Entry, because the question is asked during that call.
 */
#include "tests/console/ConsoleRig.h"

#include "console/FlashFreezeMode.h"
#include "console/SetupsCommands.h"
#include "core/FormRegistry.h"
#include "core/PresentationLink.h"
#include "core/ProjectorSetupsOpening.h"
#include "core/SetupsLiveControls.h"
#include "core/SongProjectorSetup.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "setups/ProjectorSetupsEntry.h"
#include "setups/SetupsWindowOpening.h"
#include "setups/frmProjectorOptions.h"
#include "tests/console/FakeControlWindow.h"
#include "tests/projector/ProjectorRig.h"
#include "tests/projector/TextRequest.h"
#include "tests/support/Waits.h"

#include <QTest>

namespace {

using SetupsMode = ProjectorSetups::SetupsMode;

// The setups window as the console opens it: each step written down.
class FakeOpening : public ProjectorSetupsOpening {
public:
    // Answering true lets the console carry on past the load, to the verse question or straight to
    // Show.
    bool Load(SetupsMode mode) override {
        log << QStringLiteral("load ") + ProjectorSetups::ModeWord(mode);
        return true;
    }
    void Show(const QString& reloadFile, QWidget*) override {
        log << QStringLiteral("show ") + reloadFile;
    }
    void Unload() override { log << QStringLiteral("unload"); }
    QStringList log;
};

// A function, not a constant like the titles below, so the path is worked out when a test asks for
// it and not during static initialisation.
const QString Curproj() {
    return ProgramFolder::File(QStringLiteral("Curproj.dat"));
}
const QString VerseTitle = QStringLiteral("Bible verse showing.");
const QString ExitMode = QStringLiteral("This will exit RS232 flash-freeze mode");

// The console opening the setups window through opening (and reaching the
// control window given, else none).
class SetupsRig : public LiveConsoleRig {
public:
    // The links get the addresses of opening and control, not copies, so a test declares both
    // before the rig; locals go in reverse order and the rig is then destroyed first.
    explicit SetupsRig(ProjectorSetupsOpening& opening, ProjectorControlWindow* control = nullptr)
        : LiveConsoleRig([&opening, control](WindowLinkStandIns& links) {
              links.SetupsOpening = &opening;
              if (control)
                  links.ControlWindow = control;
          }) {
        Open();
    }
    SetupsCommands& Commands() const { return console->Setups(); }
    // DefaultSetup goes through one menu click and any other mode through the edit click, so the
    // tests take the same path as the menus.
    void Entry(SetupsMode mode) {
        if (mode == SetupsMode::DefaultSetup)
            Commands().mnuProjectorSetups_Click();
        else
            Commands().mnuEditProjSetups_Click();
    }
    // Puts up the verse that makes the console ask its question. A QVERIFY failing in here records
    // the failure but returns only from this helper, not from the test that called it.
    void ShowVerse() {
        QVERIFY(console->Engine().Update(TextRequest(QStringLiteral("In the beginning"), false,
                                                     ProjectionRequest::Kind::BibleVerse)));
        QVERIFY(console->Engine().ShowingBibleVerse());
    }
};

} // namespace

// The console's two ways into the projector setups window.
class tst_SetupsCommands : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() {
        UnloadForm(QStringLiteral("frmProjectorOptions"));
        // No event loop runs at this point, so deletions put off with deleteLater have to be
        // carried out by hand. This comes before the options instance is released.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clsOptions::ReleaseInstance();
    }
    void reloadFile_data();
    void reloadFile();
    void flashFreezeQuestionOnlyForTheDefaultSetup_data();
    void flashFreezeQuestionOnlyForTheDefaultSetup();
    void frozenProjectorUnfrozenEvenAfterCancel_data();
    void frozenProjectorUnfrozenEvenAfterCancel();
    void verseClearedOnOk();
    void cancelledVerseQuestionLetsScreensAnimate();
};

// An empty reload column stands for Curproj.dat, a path starting with a slash is expected
// unchanged, and anything else is taken relative to the test home.
void tst_SetupsCommands::reloadFile_data() {
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("setupField");
    QTest::addColumn<QString>("useDefault");
    QTest::addColumn<bool>("defaultOnly");
    QTest::addColumn<QString>("reload");
    // Only the part before the semicolon names the file: "Hymns.prj;Iris" gives data/Hymns.prj.
    QTest::newRow("own file") << true << "Hymns.prj;Iris"
                              << "No" << false << "data/Hymns.prj";
    QTest::newRow("own file, a full path") << true << "/srv/setups/Hymns.prj"
                                           << "" << false << "/srv/setups/Hymns.prj";
    // The caller's flag wins over the song's own file, even though the song's field says No.
    QTest::newRow("use default setup only") << true << "Hymns.prj"
                                            << "No" << true << "";
    QTest::newRow("field 37 Yes") << true << "Hymns.prj"
                                  << "Yes" << false << "";
    // The word counts in lower case too.
    QTest::newRow("field 37 yes") << true << "Hymns.prj"
                                  << "yes" << false << "";
    // Nothing stands before the semicolon, so there is no file to use and the default is reloaded.
    QTest::newRow("no setup file") << true << ";Iris"
                                   << "No" << false << "";
    QTest::newRow("no song") << false << "Hymns.prj"
                             << "No" << false << "";
}

void tst_SetupsCommands::reloadFile() {
    QFETCH(bool, selected);
    QFETCH(QString, setupField);
    QFETCH(QString, useDefault);
    QFETCH(bool, defaultOnly);
    QFETCH(QString, reload);
    TestHome home;
    ConsoleSong song;
    song.SongSelected = selected;
    song.Fields.SongSetupField = setupField;
    song.Fields.UseDefaultSetup = useDefault;
    const QString expected = reload.isEmpty()                      ? Curproj()
                             : reload.startsWith(QLatin1Char('/')) ? reload
                                                                   : home.File(reload);
    QCOMPARE(SetupsCommands::ReloadFile(song, defaultOnly), expected);
}

// An answer of 0 means that no message box is expected, and modeAfter tells whether flash-freeze
// mode is still on afterwards.
void tst_SetupsCommands::flashFreezeQuestionOnlyForTheDefaultSetup_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("modeAfter");
    QTest::addColumn<bool>("opened");
    QTest::newRow("default setup, OK")
        << int(SetupsMode::DefaultSetup) << int(vbOK) << QStringList{ExitMode} << false << true;
    QTest::newRow("default setup, Cancel")
        << int(SetupsMode::DefaultSetup) << int(vbCancel) << QStringList{ExitMode} << true << false;
    QTest::newRow("setup files") << int(SetupsMode::SetupFiles) << 0 << QStringList{} << true
                                 << true;
}

void tst_SetupsCommands::flashFreezeQuestionOnlyForTheDefaultSetup() {
    QFETCH(int, mode);
    QFETCH(int, answer);
    QFETCH(QStringList, asked);
    QFETCH(bool, modeAfter);
    QFETCH(bool, opened);
    FakeControlWindow control;
    FakeOpening opening;
    SetupsRig rig(opening, &control);
    FakeControlWindow::SetUpSerialControl();
    rig.console->FlashFreeze().ShowStatus = [](const QString&, int) {};
    rig.console->FlashFreeze().mnuRS232Freeze_Click();
    QVERIFY(rig.console->Modes().RS232Freeze());
    // Entering the mode may have logged commands of its own; from here the log holds just what
    // Entry causes.
    control.log.clear();
    if (answer)
        rig.prompter.AnswerMsgBox(answer);
    rig.Entry(SetupsMode(mode));
    QCOMPARE(rig.prompter.Titles(), asked);
    QCOMPARE(rig.console->Modes().RS232Freeze(), modeAfter);
    // Leaving the mode sends a single Unfreeze to the control window; staying in it sends nothing.
    QCOMPARE(control.log, modeAfter ? QStringList{} : QStringList{"Unfreeze"});
    const QString word = ProjectorSetups::ModeWord(SetupsMode(mode));
    // A Cancel at this question comes before the load, so the log stays empty and there is nothing
    // to unload. With OK the log reads load, then show with Curproj.dat.
    QCOMPARE(opening.log,
             (opened ? QStringList{"load " + word, "show " + Curproj()} : QStringList{}));
}

void tst_SetupsCommands::frozenProjectorUnfrozenEvenAfterCancel_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("default setup") << int(SetupsMode::DefaultSetup);
    QTest::newRow("setup files") << int(SetupsMode::SetupFiles);
}

// The freeze goes before the verse question, and a Cancel there does not
// bring it back; the window the opening loaded goes again.
void tst_SetupsCommands::frozenProjectorUnfrozenEvenAfterCancel() {
    QFETCH(int, mode);
    FakeOpening opening;
    SetupsRig rig(opening);
    rig.ShowVerse();
    rig.console->cmdFreeze_Click();
    QVERIFY(rig.console->Engine().Frozen());
    rig.prompter.AnswerMsgBox(vbCancel);
    rig.Entry(SetupsMode(mode));
    // The verse title is the sole one, so the freeze was lifted without a question.
    QCOMPARE(rig.prompter.Titles(), QStringList{VerseTitle});
    QVERIFY(!rig.console->Engine().Frozen());
    QVERIFY(rig.console->Engine().ShowingBibleVerse());
    QCOMPARE(opening.log,
             (QStringList{"load " + ProjectorSetups::ModeWord(SetupsMode(mode)), "unload"}));
}

// OK takes the verse off the screen and the opening runs on to Show, where Cancel would have ended
// in an unload.
void tst_SetupsCommands::verseClearedOnOk() {
    FakeOpening opening;
    SetupsRig rig(opening);
    rig.ShowVerse();
    rig.prompter.AnswerMsgBox(vbOK);
    rig.Entry(SetupsMode::SetupFiles);
    QVERIFY(!rig.console->Engine().ShowingBibleVerse());
    QVERIFY(rig.console->Engine().Cleared());
    QCOMPARE(opening.log.last(), "show " + Curproj());
}

// The program's setups window: loaded by the entry, the engine puts screens
// up at once; unloaded at the Cancel, it animates them again.
void tst_SetupsCommands::cancelledVerseQuestionLetsScreensAnimate() {
    SetupsWindowOpening program;
    SetupsRig rig(program);
    // Static, because the form stays until cleanupTestCase unloads it, which is after this test's
    // locals are gone.
    static ProjectorControlSwitch::StandIn noConsole;
    static PresentationLink::StandIn noSlides;
    static SongProjectorSetup::StandIn noSong;
    static SetupsLiveControls::StandIn noControls;
    RegisterSetupsForms(noConsole, noSlides, noSong, noControls);
    CountingPacer pacer;
    Services::SetPacer(&pacer);
    // Transitions must be on, so that a missing pause can be put down to the open window and not
    // to the option.
    clsOptions::Instance().Misc.TransitionsEnabled = true;
    clsProjector& engine = rig.console->Engine();
    // The effect sleeps only while it is ahead of the clock: on a busy
    // machine it may fall so far behind that it never sleeps. A clock that
    // stands still keeps it ahead, so its pauses show whether it ran.
    StillClock still;
    // Runs a wipe and reports whether it paused at least once. Old pauses are cleared first, so
    // each call judges its own run, and the still clock is in place for the transition alone.
    const auto animates = [&] {
        pacer.pauses.clear();
        Services::SetClock(&still);
        engine.DoEntranceTransition(QStringLiteral("Wipe Left 20"), false, QString());
        Services::SetClock(nullptr);
        return !pacer.pauses.isEmpty();
    };
    rig.ShowVerse();
    rig.prompter.AnswerMsgBox(vbCancel);
    rig.Entry(SetupsMode::DefaultSetup);
    QVERIFY(!engine.SetupsWindowOpen());
    // After the Cancel the form can still be found, only hidden. The pointer is used again below,
    // so the second opening has to show this same instance.
    auto* window =
        dynamic_cast<frmProjectorOptions*>(FindForm(QStringLiteral("frmProjectorOptions")));
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    QVERIFY(animates());
    // Opened, the window holds the screens still until it closes.
    rig.ShowVerse();
    rig.prompter.AnswerMsgBox(vbOK);
    rig.Entry(SetupsMode::SetupFiles);
    // Keeps handling events for up to EventTimeoutMs, as the window need not be visible the moment
    // Entry returns.
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), EventTimeoutMs);
    QVERIFY(engine.SetupsWindowOpen());
    QVERIFY(!animates());
    // The checks after this do not wait, so closing has to hide the window and release the engine
    // within the call.
    window->cmdDone_Click();
    QVERIFY(!window->isVisible());
    QVERIFY(!engine.SetupsWindowOpen());
    QVERIFY(animates());
    Services::SetPacer(nullptr);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(tst_SetupsCommands)
#include "tst_setupscommands.moc"
