#include "tests/console/ConsoleRig.h"

#include "console/MediaCommands.h"
#include "core/PresentationLink.h"
#include "platform/ForegroundWindows.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "projector/ProjectorSettingsLink.h"
#include "tests/projector/FakeMonitors.h"
#include "tests/support/RecordingLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

namespace {
// The started program's window comes forward at the first poll; the moves
// and every pause are written down, none taken.
class Desk : public Pacer, public ForegroundWindows {
public:
    QStringList log;
    void Sleep(int ms) override { log << QStringLiteral("Sleep %1").arg(ms); }
    void DoEvents() override {}
    bool CanMoveWindows() override { return true; }
    quint32 Foreground() override { return 99; }
    void ShowNormal(quint32) override { log << QStringLiteral("normal"); }
    // The log takes the corner and leaves out the size, so a comparison of moves says nothing
    // about the size asked for.
    void Move(quint32, const QRect& r) override {
        log << QStringLiteral("move %1,%2").arg(r.x()).arg(r.y());
    }
    void ShowMaximised(quint32) override { log << QStringLiteral("maximise"); }
};

// The slide windows as the console sees them: the choice the operator
// makes, whether Impress is open, and what was asked of them.
class FakePresentations : public PresentationLink {
public:
    Choice choice = Choice::Cancelled;
    // Returned by ClosePowerPointWindows; true makes the presentation command stop after the
    // closing and launch nothing.
    bool impressOpen = false;
    QStringList log;
    void ImportPowerPointShow(const QString& path, QWidget*) override {
        log << QStringLiteral("import ") + path;
    }
    Choice AskPresentationChoice(const QString& fileName, const QString& caption,
                                 QWidget*) override {
        log << QStringLiteral("ask %1 %2").arg(fileName, caption);
        return choice;
    }
    bool ClosePowerPointWindows() override {
        log << QStringLiteral("close shows");
        return impressOpen;
    }
    void FinishSlideShow() override { log << QStringLiteral("finish show"); }
};

// The console driving a projector on the second of two monitors.
class MediaRig : public LiveConsoleRig {
public:
    explicit MediaRig(const LinkChooser& choose = {}) : LiveConsoleRig(choose) {
        // Both monitors are in place before InitializeDisplayBox(2) picks the second. Its left
        // edge at 800 is where a program launched on the projector is expected, hence "move 800,0"
        // in launchOther_data.
        monitors.Add({0, 0, 800, 600});
        monitors.Add({800, 0, 640, 480});
        engine = ProjectorSettingsLink::Engine(clsOptions::Instance(), &monitors);
        console->UseEngine(engine.get());
        engine->InitializeDisplayBox(2);
        console->UseWindows(&desk);
        Services::SetPacer(&desk);
        Open();
        file = home.File(QStringLiteral("clips/hymn.avi"));
        QDir().mkpath(home.File(QStringLiteral("clips")));
        // An empty file is enough for these tests: launchOther opens it without the "Open this
        // file?" question.
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("The sample file could not be written");
    }
    // Members of this class are destroyed before the base class that holds the console, and the
    // pacer is held by Services, outside the rig. So the pointers to desk and engine are taken
    // back first, and the engine goes while monitors, whose address it was given, still exists.
    ~MediaRig() {
        Services::SetPacer(nullptr);
        console->UseWindows(nullptr);
        console->UseEngine(nullptr);
        engine.reset();
    }
    MediaCommands& Media() const { return console->Media(); }
    // Empties the tape first so that a test can compare the whole list of events, then sets the
    // mode directly instead of going through the menu click.
    void Record() {
        console->Tape().Clear();
        console->Modes().TakeTick(ConsoleView::Mode::RecordMacro, true);
    }

    FakeMonitors monitors;
    std::unique_ptr<clsProjector> engine;
    Desk desk;
    RecordingLauncher launcher;
    QString file;
};
} // namespace

// Qt Test runs the slots in the order they are declared here, whatever the order of the
// definitions below.
class tst_MediaCommands : public QObject {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void launchOther_data();
    void launchOther();
    void presentation_data();
    void presentation();
    void launchOtherOnMonitorOneAsksNothing();
    void launchOtherFailureIsReported();
    void launchOtherOfAnotherKindAsksFirst_data();
    void launchOtherOfAnotherKindAsksFirst();
    void closeFlash();
    void showFlashTakesTheLoopTick_data();
    void showFlashTakesTheLoopTick();
    void openingAMenuClosesFlash_data();
    void openingAMenuClosesFlash();
};

// Each command refuses with its own box in RS-232 flash-freeze mode, Flash
// also while a macro plays; a refusal opens no dialog and records nothing.
void tst_MediaCommands::refusals_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("rs232");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("flash, RS-232")
        << "flash" << true << "Shockwave/Flash not available in RS232 flash-freeze mode."
        << "Cannot show Shockwave/Flash in RS232 flash-freeze mode. Try using Slideshow mode "
           "instead. To turn off RS232 flash-freeze mode or to select Slideshow mode, select "
           "'Control' then 'Single monitor control modes' from the menu.";
    QTest::newRow("flash, macro playing") << "flash" << false << "No macro support"
                                          << "Shockwave/Flash not supported in macros.";
    QTest::newRow("video, RS-232")
        << "video" << true << "Video playback not available in RS232 flash-freeze mode."
        << "Cannot show video clips in RS232 flash-freeze mode. Try using Slideshow mode "
           "instead. To turn off RS232 flash-freeze mode or to select Slideshow mode, select "
           "'Control' then 'Single monitor control modes' from the menu.";
    QTest::newRow("presentation, RS-232")
        << "presentation" << true << "Powerpoint support not available in RS232 flash-freeze mode"
        << "Powerpoint slideshows cannot be shown in RS232 flash-freeze mode. Try using "
           "Slideshow mode.";
    QTest::newRow("launch other, RS-232")
        << "other" << true << "Launch other not available in RS232 flash-freeze mode"
        << "Launch other feature cannot not supported in RS232 flash-freeze mode. Try using "
           "Slideshow mode.";
}

void tst_MediaCommands::refusals() {
    QFETCH(QString, command);
    QFETCH(bool, rs232);
    QFETCH(QString, title);
    QFETCH(QString, text);
    MediaRig rig;
    rig.Record();
    // A row turns on one of the two modes, not both, so the box shown can be traced to one reason:
    // with rs232 true RS232Freeze is on and PlayMacro off, with false the reverse.
    rig.console->Modes().TakeTick(ConsoleView::Mode::RS232Freeze, rs232);
    rig.console->Modes().TakeTick(ConsoleView::Mode::PlayMacro, !rs232);
    rig.prompter.AnswerMsgBox(vbOK);
    if (command == u"flash")
        rig.Media().mnuShowFlash_Click();
    else if (command == u"video")
        rig.Media().mnuShowVideo_Click();
    else if (command == u"presentation")
        rig.Media().mnuPPPresentation_Click();
    else
        rig.Media().mnuLaunchOther_Click();
    // Ended before the comparisons, since a failing QCOMPARE returns at once and skips whatever
    // follows it.
    rig.console->Modes().TakeTick(ConsoleView::Mode::PlayMacro, false);
    // Questions also holds file dialogs, which Titles leaves out, so a size of 1 means that the
    // refusal box was all the operator saw.
    QCOMPARE(rig.prompter.Questions().size(), size_t(1));
    QCOMPARE(rig.prompter.Questions()[0].title, title);
    QCOMPARE(rig.prompter.Questions()[0].text, text);
    QCOMPARE(rig.prompter.Questions()[0].style, int(vbInformation));
    // Recording is on in this test, so the empty tape shows that the refusal itself left nothing
    // in the macro.
    QCOMPARE(rig.console->Tape().Events(), QStringList());
    QCOMPARE(rig.launcher.opened, QStringList());
}

// Above monitor 1 the operator picks the display: Yes moves the program onto
// the projector (two blanks in its event), No opens it on the primary
// display, Cancel does nothing and keeps the folder as it was.
void tst_MediaCommands::launchOther_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QStringList>("moves");
    // The test appends the path to the event text. The moves put the window back to normal size,
    // take it to the projector monitor's corner and maximise it there, with a pause of 200 ms
    // between these steps; maximising first would fill the monitor it opened on.
    QTest::newRow("projector") << int(vbYes) << "Launch other projector  "
                               << QStringList{"Sleep 200",  "Sleep 1500", "normal",  "Sleep 200",
                                              "move 800,0", "Sleep 200",  "maximise"};
    QTest::newRow("primary") << int(vbNo) << "Launch other primary " << QStringList{};
    // The empty event marks the row in which nothing is launched; launchOther looks for it and
    // returns early after its own checks.
    QTest::newRow("cancel") << int(vbCancel) << "" << QStringList{};
}

// The presentation command: the deck chosen, its folder kept, the
// operator's choice carried out after the running slide shows are closed.
void tst_MediaCommands::presentation_data() {
    using C = PresentationLink::Choice;
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("impressOpen");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("opened");
    // In these rows "*" stands for the full path of the sample file, which is not known until the
    // rig exists; presentation fills it in. The choice dialog is given the bare file name, so
    // "ask" needs no star.
    const QStringList ask{"ask hymn.avi Launch"};
    QTest::newRow("cancelled") << int(C::Cancelled) << false << false << ask << QStringList{} << ""
                               << false;
    // An import is logged before the closing of the running shows, and the file does not go to the
    // launcher.
    QTest::newRow("import") << int(C::Import) << false << false
                            << ask + QStringList{"import *", "close shows"} << QStringList{} << ""
                            << false;
    // While a macro is being recorded an import is turned down by a box, before anything is
    // imported or closed.
    QTest::newRow("import while recording")
        << int(C::Import) << true << false << ask << QStringList{"Powerpoint import not supported"}
        << "" << false;
    QTest::newRow("primary display")
        << int(C::PrimaryDisplay) << true << false << ask + QStringList{"close shows"}
        << QStringList{} << "Powerpoint primary *" << true;
    QTest::newRow("projector display")
        << int(C::ProjectorDisplay) << true << false << ask + QStringList{"close shows"}
        << QStringList{} << "Powerpoint projector *" << true;
    // Recording is on, so the empty event shows that a launch which did not take place is not
    // recorded either.
    QTest::newRow("Impress open: nothing launched")
        << int(C::PrimaryDisplay) << true << true << ask + QStringList{"close shows"}
        << QStringList{} << "" << false;
}

void tst_MediaCommands::presentation() {
    QFETCH(int, choice);
    QFETCH(bool, recording);
    QFETCH(bool, impressOpen);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, titles);
    QFETCH(QString, event);
    QFETCH(bool, opened);
    // Declared before the rig so that it is destroyed after it: the rig's links are given a
    // pointer to this object.
    FakePresentations slides;
    MediaRig rig([&slides](WindowLinkStandIns& links) { links.Presentations = &slides; });
    slides.choice = PresentationLink::Choice(choice);
    slides.impressOpen = impressOpen;
    if (recording)
        rig.Record();
    clsOptions::Instance().Misc.PPTLaunchMode = QStringLiteral("Open");
    // This folder is not the one the file lies in, so the value expected below has to come from
    // the file chosen.
    clsOptions::Instance().Misc.LaunchPPDirectory = rig.home.File(QStringLiteral("gone"));
    rig.prompter.AnswerText(rig.file);
    for (int i = 0; i < titles.size(); ++i)
        rig.prompter.AnswerMsgBox(vbOK);
    rig.Media().mnuPPPresentation_Click();

    const auto& asked = rig.prompter.Questions();
    QCOMPARE(asked[0].title, QStringLiteral("Launch Powerpoint presentation"));
    QStringList expected;
    for (const QString& call : calls)
        expected << QString(call).replace(QLatin1Char('*'), rig.file);
    QCOMPARE(slides.log, expected);
    QCOMPARE(rig.prompter.Titles(), titles);
    // This holds in the cancelled row too: the folder is kept once a file is chosen, whatever the
    // operator then answers. In launchOther a cancel does not keep the chosen file's folder.
    QCOMPARE(clsOptions::Instance().Misc.LaunchPPDirectory,
             QFileInfo(rig.file).absolutePath() + QLatin1Char('/'));
    const QStringList events =
        event.isEmpty() ? QStringList{}
                        : QStringList{QString(event).replace(QLatin1Char('*'), rig.file)};
    QCOMPARE(rig.console->Tape().Events().filter(QStringLiteral("Powerpoint")), events);
    QCOMPARE(rig.launcher.opened, opened ? QStringList{rig.file} : QStringList{});
}

void tst_MediaCommands::launchOther() {
    QFETCH(int, answer);
    QFETCH(QString, event);
    QFETCH(QStringList, moves);
    MediaRig rig;
    rig.Record();
    // Nothing creates this folder. After a cancel the option holds the program's data folder, so
    // the missing one is replaced even though nothing is launched; after a launch it holds the
    // folder of the chosen file, "clips/" with its closing slash.
    clsOptions::Instance().Misc.LaunchOtherDirectory = rig.home.File(QStringLiteral("gone"));
    rig.prompter.AnswerText(rig.file);
    rig.prompter.AnswerMsgBox(answer);
    rig.Media().mnuLaunchOther_Click();
    const auto& asked = rig.prompter.Questions();
    QCOMPARE(asked.size(), size_t(2));
    QCOMPARE(asked[0].title, QStringLiteral("Launch external file/app"));
    QCOMPARE(asked[1].title, QStringLiteral("Launch in projector's display?"));
    QCOMPARE(asked[1].text,
             QStringLiteral("Would you like hymn.avi to launch in the projector's display? Click "
                            "'Yes' to launch in the projector's display, or 'No' to launch in the "
                            "primary display."));
    QCOMPARE(asked[1].style, int(vbYesNoCancel));
    if (event.isEmpty()) {
        QCOMPARE(rig.console->Tape().Events(), QStringList());
        QCOMPARE(rig.launcher.opened, QStringList());
        QCOMPARE(clsOptions::Instance().Misc.LaunchOtherDirectory,
                 ProgramFolder::File(QStringLiteral("data")));
        return;
    }
    QCOMPARE(rig.console->Tape().Events(), QStringList{event + rig.file});
    QCOMPARE(rig.launcher.opened, QStringList{rig.file});
    QCOMPARE(clsOptions::Instance().Misc.LaunchOtherDirectory,
             rig.home.File(QStringLiteral("clips/")));
    QCOMPARE(rig.desk.log, moves);
}

void tst_MediaCommands::launchOtherOnMonitorOneAsksNothing() {
    MediaRig rig;
    // Picks monitor 1 in place of the 2 set by the rig. The question about the display belongs to
    // a projector above monitor 1, so the file dialog is the one question here and no window is
    // moved.
    rig.engine->InitializeDisplayBox(1);
    rig.prompter.AnswerText(rig.file);
    rig.Media().mnuLaunchOther_Click();
    QCOMPARE(rig.prompter.Questions().size(), size_t(1));
    QCOMPARE(rig.launcher.opened, QStringList{rig.file});
    QCOMPARE(rig.desk.log, QStringList());
}

// A file no program takes says so on the primary display too.
void tst_MediaCommands::launchOtherFailureIsReported() {
    MediaRig rig;
    rig.engine->InitializeDisplayBox(1);
    rig.launcher.works = false;
    rig.prompter.AnswerText(rig.file);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.Media().mnuLaunchOther_Click();
    QCOMPARE(rig.prompter.Questions().size(), size_t(2));
    QCOMPARE(rig.prompter.Questions()[1].title, QStringLiteral("Error!"));
    QCOMPARE(rig.prompter.Questions()[1].text,
             QStringLiteral("An error occurred trying to launch hymn.avi ."));
}

// A chosen file that is no known document (a Windows program named as a
// video) opens only once the operator agreed, on either monitor.
void tst_MediaCommands::launchOtherOfAnotherKindAsksFirst_data() {
    QTest::addColumn<int>("monitor");
    QTest::addColumn<int>("answer");
    QTest::newRow("primary display, agreed") << 1 << int(vbYes);
    QTest::newRow("primary display, declined") << 1 << int(vbNo);
    QTest::newRow("projector's display, declined") << 2 << int(vbNo);
}

void tst_MediaCommands::launchOtherOfAnotherKindAsksFirst() {
    QFETCH(int, monitor);
    QFETCH(int, answer);
    MediaRig rig;
    rig.engine->InitializeDisplayBox(monitor);
    QFile windowsProgram(rig.file);
    QVERIFY(windowsProgram.open(QIODevice::WriteOnly));
    // Windows programs begin with the bytes "MZ". The name still ends in .avi, so the question
    // must come from the content: the empty file of the same name opens without it in launchOther.
    windowsProgram.write("MZ\x90");
    windowsProgram.close();
    rig.prompter.AnswerText(rig.file);
    // On monitor 2 the display question comes before the one about the kind of file, so the
    // answers are queued in that order. On monitor 1 the first question is not asked, and a Yes
    // queued for it would go to the second.
    if (monitor > 1)
        rig.prompter.AnswerMsgBox(vbYes);
    rig.prompter.AnswerMsgBox(answer);
    rig.Media().mnuLaunchOther_Click();
    QCOMPARE(rig.prompter.Titles().last(), QStringLiteral("Open this file?"));
    const QString& asked = rig.prompter.Questions().back().text;
    QVERIFY(asked.startsWith(QFileInfo(rig.file).fileName() +
                             QStringLiteral(" is not a picture, video, sound")));
    QVERIFY(asked.contains(QStringLiteral("\r\nThe file: ") + rig.file + QStringLiteral("\r\n")));
    QCOMPARE(rig.launcher.opened, answer == vbYes ? QStringList{rig.file} : QStringList{});
}

// Closing records "NFlash" only when a movie was showing; Done closes first,
// before it ends the recording (whose save is cancelled here).
void tst_MediaCommands::closeFlash() {
    MediaRig rig;
    rig.Record();
    rig.console->mnuCloseFlash_Click();
    QCOMPARE(rig.console->Tape().Events(), QStringList());
    rig.console->Marks().SetPlayFlash(true);
    rig.console->mnuCloseFlash_Click();
    QCOMPARE(rig.console->Tape().Events(), QStringList{"NFlash"});
    QVERIFY(!rig.console->Marks().PlayFlash());
    rig.console->Marks().SetPlayFlash(true);
    rig.prompter.AnswerCancel();
    // The second "NFlash" reaches the tape only if the movie is closed while the recording is
    // still on.
    rig.console->Done();
    QVERIFY(!rig.console->Marks().PlayFlash());
    // Ending the recording adds "Pause" after these, so the first two are compared; the cancelled
    // save leaves them on the tape.
    QCOMPARE(rig.console->Tape().Events().mid(0, 2), (QStringList{"NFlash", "NFlash"}));
}

// An empty loop word follows the tick; a given one stays. The window itself
// is still to come and says so, leaving no movie marked as showing.
void tst_MediaCommands::showFlashTakesTheLoopTick_data() {
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("taken");
    QTest::newRow("ticked") << true << ""
                            << "True";
    QTest::newRow("unticked") << false << ""
                              << "False";
    QTest::newRow("given") << true << "0"
                           << "0";
}

void tst_MediaCommands::showFlashTakesTheLoopTick() {
    QFETCH(bool, ticked);
    QFETCH(QString, given);
    QFETCH(QString, taken);
    MediaRig rig;
    clsOptions::Instance().Misc.FlashLoop = ticked;
    // No Flash window is installed here: the movie cannot start, and nothing
    // is asked.
    QString loop = given;
    // The word goes in and out through loop: ShowFlash reads the given one from it and leaves
    // there the one it settled on.
    rig.Media().ShowFlash(rig.file, loop);
    QCOMPARE(loop, taken);
    QVERIFY(!rig.console->Marks().PlayFlash());
}

// Each row carries the object name of one menu, which the test uses to find that menu in the
// window.
void tst_MediaCommands::openingAMenuClosesFlash_data() {
    QTest::addColumn<QString>("menu");
    for (const char* menu :
         {"mnuFile", "mnuEdit", "mnuView", "mnuShow", "mnuOptions", "mnuControl"})
        QTest::newRow(menu) << QString::fromLatin1(menu);
}

void tst_MediaCommands::openingAMenuClosesFlash() {
    QFETCH(QString, menu);
    ConsoleRig rig;
    LiveConsole& c = rig.console->Console();
    c.Marks().SetPlayFlash(true);
    c.Modes().TakeTick(ConsoleView::Mode::RecordMacro, true);
    // Qt sends aboutToShow just before a menu opens, so emitting it runs the connected handlers
    // without putting a popup on the screen.
    emit ConsoleUi(*rig.console).Find<QMenu>(menu)->aboutToShow();
    QVERIFY(!c.Marks().PlayFlash());
    QCOMPARE(c.Tape().Events(), QStringList{"NFlash"});
    c.Modes().TakeTick(ConsoleView::Mode::RecordMacro, false);
}

QTEST_MAIN(tst_MediaCommands)
#include "tst_mediacommands.moc"
