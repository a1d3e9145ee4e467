#include "tests/console/ConsoleRig.h"

#include "console/ProjectorCommands.h"
#include "core/CStopWatch.h"
#include "projector/ColorNumber.h"
#include "projector/ProjectorKeys.h"
#include "projector/ProjectorSerialControl.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/SceneObserver.h"
#include "projector/frmProjector.h"
#include "tests/projector/FakeMonitors.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>

// The console's freeze, clear and projector window commands, the message
// label and the projector window's keys and mouse, on a projector of its own
// on a second monitor.
using B = ConsoleView::Button;
using M = ConsoleView::Mode;

namespace {
const QString Amazing = QStringLiteral("Amazing Grace");

class SerialCounter : public ProjectorSerialControl {
public:
    int freezes = 0;
    void PressUnfreeze() override {}
    void PressFreeze() override { ++freezes; }
};

class PictureCounter : public SceneObserver {
public:
    int changes = 0;
    void PictureChanged(const QRegion&, bool) override { ++changes; }
    void MiniViewChanged() override {}
};

// Amazing Grace with its known parts, loaded.
class CommandsRig : public LiveConsoleRig {
public:
    explicit CommandsRig(const QString& showInfoOn = QStringLiteral("None")) {
        clsQue::Instance().Clear();
        KnownParts(showInfoOn);
        monitors.Add({0, 0, 800, 600});
        monitors.Add({800, 0, 640, 480});
        engine = ProjectorSettingsLink::Engine(clsOptions::Instance(), &monitors);
        keys = std::make_unique<ProjectorKeys>(*engine, clsOptions::Instance());
        console->UseEngine(engine.get());
        engine->InitializeDisplayBox(2);
        Open();
        OpenSong(Amazing);
    }
    ~CommandsRig() {
        console->Modes().TakeTick(M::RecordMacro, false);
        console->UseEngine(nullptr);
        keys.reset();
        engine.reset();
        clsQue::Instance().Clear();
        clsQue::Instance().SetFileName(QString());
    }
    QString Shown() const { return engine->CurrentText().trimmed(); }
    QImage Picture() const { return engine->Scene().Picture().copy(); }
    // Runs a command by its name: ">>", ">", "freeze", "clear", "words",
    // "toggle".
    void Press(const QString& command) {
        LiveConsole& c = *console;
        if (command == u">>")
            c.cmdNextFull_Click();
        else if (command == u">")
            c.cmdNextSub_Click();
        else if (command == u"freeze")
            c.cmdFreeze_Click();
        else if (command == u"clear")
            c.cmdClear_Click();
        else if (command == u"words")
            c.cmdClearWords_Click();
        else if (command == u"toggle")
            c.cmdProjWindowToggle_Click();
        else
            QFAIL(qPrintable(command));
    }
    void Press(const QStringList& commands) {
        for (const QString& command : commands)
            Press(command);
    }

    FakeMonitors monitors;
    std::unique_ptr<clsProjector> engine;
    std::unique_ptr<ProjectorKeys> keys;
};
} // namespace

class tst_ProjectorCommands : public QObject {
    Q_OBJECT
private slots:
    void freezeThenTwoPartsThenUnfreeze();
    void unfreezeOverTheLogoShowsItAgain();
    void freezeAndTheSongInformation_data();
    void freezeAndTheSongInformation();
    void clearAllWhileFrozen();
    void toggleRedraw_data();
    void toggleRedraw();
    void toggleOnMonitorOne();
    void windowManagersCloseRefused();
    void toggleBringsTheWindowBack_data();
    void toggleBringsTheWindowBack();
    void flashFreezes_data();
    void flashFreezes();
    void clearsKeepThePosition();
    void messageLabelClick();
    void projectorWindowDrivesTheConsole();
    void projectorWindowHandsOnMacroKeys();
    void projectorWindowOpensTheFirstQueueItem();
    void previewEndPutsBackTheNextPageColour();
};

// The projector keeps its picture while the mini view follows; the unfreeze
// puts the current part up, with the song information its part asks for.
void tst_ProjectorCommands::freezeThenTwoPartsThenUnfreeze() {
    CommandsRig rig(QStringLiteral("Verse 2"));
    LiveConsole& c = *rig.console;
    FakeConsoleView& ui = rig.view;
    rig.Press({">>", "freeze"});
    const QImage before = rig.Picture();
    rig.Press({">>", ">>"});
    QCOMPARE(rig.Picture(), before);
    QCOMPARE(rig.Shown(), QStringLiteral("b1"));
    c.tmrFlashNextSong_Timer();
    QCOMPARE(ui.Caption(B::Freeze), QString());
    rig.Press("freeze");
    QVERIFY(!rig.engine->Frozen());
    QVERIFY(!c.Engine().Frozen());
    QCOMPARE(ui.Caption(B::Freeze), QStringLiteral("I I"));
    QVERIFY(rig.engine->ShowingSongInfo());
    QVERIFY(rig.Picture() != before);
}

// The logo goes up again the way the console shows it, once for the
// unfreeze.
void tst_ProjectorCommands::unfreezeOverTheLogoShowsItAgain() {
    CommandsRig rig;
    FakeConsoleView& ui = rig.view;
    rig.engine->PictureShown(clsProjector::Picture::Cross);
    rig.Press("freeze");
    QCOMPARE(ui.logoShown, 0);
    rig.Press("freeze");
    QVERIFY(!rig.engine->Frozen());
    QCOMPARE(ui.logoShown, 1);
    rig.Press({"freeze", ">>", "freeze"});
    QCOMPARE(ui.logoShown, 1);
}

void tst_ProjectorCommands::freezeAndTheSongInformation_data() {
    QTest::addColumn<QString>("showInfoOn");
    QTest::addColumn<bool>("flag");
    // The rule holds: the flag goes on; else it keeps its value (off here).
    QTest::newRow("First, lines already drawn") << "First" << false;
    QTest::newRow("All") << "All" << true;
    QTest::newRow("the part on show") << "Verse 1" << true;
    QTest::newRow("another part") << "Chorus 1" << false;
    QTest::newRow("None") << "None" << false;
}

void tst_ProjectorCommands::freezeAndTheSongInformation() {
    QFETCH(QString, showInfoOn);
    QFETCH(bool, flag);
    CommandsRig rig(showInfoOn);
    rig.Press(">>");
    rig.console->Position().MarkSongInfoShown(true);
    rig.engine->SongClosed(); // the lines are off before the press
    rig.Press("freeze");
    QCOMPARE(rig.engine->ShowingSongInfo(), flag);
}

void tst_ProjectorCommands::clearAllWhileFrozen() {
    CommandsRig rig;
    LiveConsole& c = *rig.console;
    FakeConsoleView& ui = rig.view;
    rig.Press({">>", "freeze"});
    const QImage before = rig.Picture();
    rig.Press("clear");
    QVERIFY(rig.engine->Cleared());
    QVERIFY(rig.engine->Frozen());
    QVERIFY(rig.Picture() != before);
    QVERIFY(c.Engine().Frozen());
    c.tmrFlashNextSong_Timer();
    c.tmrFlashNextSong_Timer();
    QCOMPARE(ui.Caption(B::Freeze), QStringLiteral("I I"));
    QVERIFY(!c.Position().Song().SongChanged);
}

void tst_ProjectorCommands::toggleRedraw_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("redraw");
    QTest::newRow("a part on show") << QStringList{">>"} << true;
    QTest::newRow("words cleared") << QStringList{">>", "words"} << false;
    QTest::newRow("all cleared") << QStringList{">>", "clear"} << false;
    // Loaded, none of its parts shown yet.
    QTest::newRow("song changed") << QStringList{} << false;
}

// Off hides the window; On shows it and draws the current screen again only
// when a screen of the song is what it should show.
void tst_ProjectorCommands::toggleRedraw() {
    QFETCH(QStringList, before);
    QFETCH(bool, redraw);
    CommandsRig rig;
    FakeConsoleView& ui = rig.view;
    rig.Press(before);
    QVERIFY(rig.engine->Window().isVisible());
    rig.Press("toggle");
    QVERIFY(!rig.engine->Window().isVisible());
    QCOMPARE(ui.Caption(B::ProjWindowToggle), QStringLiteral("Off"));
    QVERIFY(!rig.console->Commands().WindowOn());
    PictureCounter counter;
    rig.engine->Scene().AddObserver(&counter);
    rig.Press("toggle");
    rig.engine->Scene().RemoveObserver(&counter);
    QVERIFY(rig.engine->Window().isVisible());
    QCOMPARE(ui.Caption(B::ProjWindowToggle), QStringLiteral("On"));
    QCOMPARE(counter.changes > 0, redraw);
}

void tst_ProjectorCommands::toggleOnMonitorOne() {
    CommandsRig rig;
    LiveConsole& c = *rig.console;
    FakeConsoleView& ui = rig.view;
    qint16& chosen = clsOptions::Instance().Look.ProjectorDisplay;
    const auto restore = qScopeGuard([&chosen, was = chosen] { chosen = was; });
    chosen = 1;
    rig.engine->InitializeDisplayBox(1);
    c.Modes().TakeTick(M::RecordMacro, true);
    const bool shown = rig.engine->Window().isVisible();
    rig.Press("toggle");
    QCOMPARE(rig.engine->Window().isVisible(), shown);
    QCOMPARE(ui.Caption(B::ProjWindowToggle), QStringLiteral("On"));
    QCOMPARE(c.Tape().Events(), QStringList());
}

// Alt+F4 on the projector window (the window manager's close) leaves it up:
// the toggle still reads "On", and what the console puts up next reaches the
// audience as it reaches the console.
void tst_ProjectorCommands::windowManagersCloseRefused() {
    CommandsRig rig;
    frmProjector& window = rig.engine->Window();
    rig.Press(">>");
    QVERIFY(window.isVisible());
    QVERIFY(window.windowHandle());
    QVERIFY(!window.windowHandle()->close());
    QVERIFY(window.isVisible());
    QCOMPARE(rig.view.Caption(B::ProjWindowToggle), QStringLiteral("On"));
    rig.Press(">>");
    QCOMPARE(rig.Shown(), QStringLiteral("c1"));
    const QImage picture = rig.Picture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(window.grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
    // The toggle still works both ways.
    rig.Press("toggle");
    QVERIFY(!window.isVisible());
    rig.Press("toggle");
    QVERIFY(window.isVisible());
}

void tst_ProjectorCommands::toggleBringsTheWindowBack_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("back");
    QTest::newRow("preview never ended") << "preview" << true;
    QTest::newRow("left on monitor 1") << "" << true;
    QTest::newRow("RS-232 flash-freeze") << "rs232" << false;
    QTest::newRow("slideshow mode") << "slideshow" << false;
    QTest::newRow("macro playing in primary") << "macro" << false;
}

// The window off the projector monitor that the settings name: Off and On
// put it back there, unless a mode of the console shows the projector on the
// primary monitor on purpose.
void tst_ProjectorCommands::toggleBringsTheWindowBack() {
    QFETCH(QString, state);
    QFETCH(bool, back);
    CommandsRig rig;
    LiveConsole& c = *rig.console;
    clsProjector& p = *rig.engine;
    rig.Press(">>");
    p.InitializeDisplayBox(1);
    if (state == QLatin1String("preview")) {
        p.SetPreviewing(true);
        p.Window().show();
    }
    c.Modes().TakeTick(ConsoleView::Mode::RS232Freeze, state == QLatin1String("rs232"));
    c.Modes().TakeTick(ConsoleView::Mode::Slideshow, state == QLatin1String("slideshow"));
    c.Modes().TakeTick(ConsoleView::Mode::PlayMacro, state == QLatin1String("macro"));
    c.Modes().TakeTick(ConsoleView::Mode::PlayInPrimary, state == QLatin1String("macro"));
    rig.Press({"toggle", "toggle"});
    QVERIFY(!p.Previewing());
    QCOMPARE(rig.view.Caption(B::ProjWindowToggle), QStringLiteral("On"));
    QCOMPARE(p.ProjectorMonitorNumber(), back ? 2 : 1);
    if (back) {
        QVERIFY(p.Window().isVisible());
        QCOMPARE(p.Window().geometry(), QRect(800, 0, 640, 480));
        QCOMPARE(rig.Shown(), QStringLiteral("a1"));
    }
    for (ConsoleView::Mode mode : {M::RS232Freeze, M::Slideshow, M::PlayMacro, M::PlayInPrimary})
        c.Modes().TakeTick(mode, false);
}

void tst_ProjectorCommands::flashFreezes_data() {
    QTest::addColumn<bool>("frozen");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("flashes");
    QTest::newRow("clear all") << false << "clear" << 1;
    QTest::newRow("clear all, frozen") << true << "clear" << 1;
    QTest::newRow("clear words") << false << "words" << 1;
    QTest::newRow("clear words, frozen") << true << "words" << 1;
    QTest::newRow("next part") << false << ">>" << 1;
    QTest::newRow("next part, frozen") << true << ">>" << 0;
}

void tst_ProjectorCommands::flashFreezes() {
    QFETCH(bool, frozen);
    QFETCH(QString, command);
    QFETCH(int, flashes);
    CommandsRig rig;
    SerialCounter serial;
    rig.engine->SetSerialControl(&serial);
    rig.Press(">>");
    if (frozen)
        rig.Press("freeze");
    rig.console->Modes().TakeTick(M::RS232Freeze, true);
    rig.Press(command);
    rig.console->Modes().TakeTick(M::RS232Freeze, false);
    rig.engine->SetSerialControl(nullptr);
    QCOMPARE(serial.freezes, flashes);
}

// After either clear ">" puts the next page of the same part up and ">>"
// the next part.
void tst_ProjectorCommands::clearsKeepThePosition() {
    CommandsRig rig;
    rig.Press({">>", "clear", ">>"});
    QCOMPARE(rig.Shown(), QStringLiteral("c1"));
    rig.Press({">>", "clear", ">"});
    QCOMPARE(rig.Shown(), QStringLiteral("b2"));
    rig.Press({"words", ">"});
    QCOMPARE(rig.Shown(), QStringLiteral("b3"));
    QVERIFY(!rig.engine->WordsCleared());
}

// The message leaves the projector and the console at once; a recording
// takes "NoMessage".
void tst_ProjectorCommands::messageLabelClick() {
    CommandsRig rig;
    LiveConsole& c = *rig.console;
    FakeConsoleView& ui = rig.view;
    for (bool recording : {false, true}) {
        c.Tape().Clear();
        c.Modes().TakeTick(M::RecordMacro, recording);
        rig.engine->Message().Start(QStringLiteral("Car park full"), 60);
        QVERIFY(rig.engine->Message().Line().Visible());
        QVERIFY(ui.messageVisible);
        c.lblMessage_Click();
        QVERIFY(!rig.engine->Message().Line().Visible());
        QVERIFY(!rig.engine->Message().Line().Active());
        QVERIFY(!ui.messageVisible);
        QCOMPARE(c.Tape().Events().size(), int(recording));
        if (recording)
            QVERIFY(c.Tape().Events()[0].startsWith(QStringLiteral("NoMessage")));
    }
}

// In slideshow mode the projector window's keypad and mouse press the
// console's own buttons.
void tst_ProjectorCommands::projectorWindowDrivesTheConsole() {
    CommandsRig rig;
    LiveConsole& c = *rig.console;
    FakeConsoleView& ui = rig.view;
    ProjectorKeys& keys = *rig.keys;
    c.Modes().TakeTick(M::Slideshow, true);
    QVERIFY(keys.KeyDown(Qt::Key_2, Qt::KeypadModifier));
    QCOMPARE(rig.Shown(), QStringLiteral("a1"));
    keys.MouseDown(Qt::LeftButton);
    QCOMPARE(rig.Shown(), QStringLiteral("c1"));
    keys.MouseDown(Qt::LeftButton);
    QCOMPARE(rig.Shown(), QStringLiteral("b1"));
    QVERIFY(keys.KeyDown(Qt::Key_6, Qt::KeypadModifier));
    QCOMPARE(rig.Shown(), QStringLiteral("b2"));
    // Back past the first page: the previous part, at its last page.
    keys.MouseDown(Qt::RightButton);
    keys.MouseDown(Qt::RightButton);
    QCOMPARE(rig.Shown(), QStringLiteral("c1"));
    QVERIFY(keys.KeyDown(Qt::Key_0, Qt::KeypadModifier));
    QVERIFY(rig.engine->Cleared());
    // Ctrl+X runs the console's "Show logo" entry.
    QVERIFY(keys.KeyDown(Qt::Key_X, Qt::ControlModifier));
    QCOMPARE(ui.logoShown, 1);
    // Escape leaves the mode: the tick goes, the ">" blink stops, the
    // console comes back.
    ui.shown = false;
    keys.KeyDown(Qt::Key_Escape, {});
    QVERIFY(!c.Modes().SlideshowMode());
    QVERIFY(!ui.running.count(ConsoleView::Timer::NextSub));
    QVERIFY(ui.shown);
}

void tst_ProjectorCommands::projectorWindowHandsOnMacroKeys() {
    CommandsRig rig;
    LiveConsole& c = *rig.console;
    c.Modes().TakeTick(M::PlayMacro, true);
    c.Modes().TakeTick(M::PlayInPrimary, true);
    (*rig.keys).KeyDown(Qt::Key_Right, {});
    QVERIFY(c.Tape().HasStopwatch());
    QVERIFY(c.Tape().Stopwatch().Elapsed() >= 100);
    c.Modes().TakeTick(M::PlayMacro, false);
}

// With ">>" disabled and the first of several queue items selected, a left
// click on the projector window opens that item.
void tst_ProjectorCommands::projectorWindowOpensTheFirstQueueItem() {
    CommandsRig rig;
    LiveConsole& c = *rig.console;
    FakeConsoleView& ui = rig.view;
    rig.QueueSongs({QStringLiteral("Abide with Me"), Amazing});
    c.ClearCurrentSong();
    ui.SetEnabled(B::NextFull, false);
    c.Modes().TakeTick(M::Slideshow, true);
    (*rig.keys).MouseDown(Qt::LeftButton);
    QCOMPARE(c.Position().Song().CurrentSongTitle, QStringLiteral("Abide with Me"));
    c.Modes().TakeTick(M::Slideshow, false);
}

// A sample song's preview may leave ">" red: its end gives it the button
// colour back.
void tst_ProjectorCommands::previewEndPutsBackTheNextPageColour() {
    CommandsRig rig;
    FakeConsoleView& ui = rig.view;
    ui.nextPageColor = Qt::red;
    rig.engine->SetPreviewing(true);
    rig.engine->SetClearAfterPreview(true);
    rig.keys->KeyDown(Qt::Key_Space, {});
    QVERIFY(!rig.engine->Previewing());
    const GeneralSettings& general = clsOptions::Instance().General;
    QCOMPARE(ui.nextPageColor, general.UseWindowsDefaults
                                   ? QApplication::palette().color(QPalette::Button)
                                   : ColorFromNumber(general.ButtonBackgroundColor));
}

QTEST_MAIN(tst_ProjectorCommands)
#include "tst_projectorcommands.moc"
