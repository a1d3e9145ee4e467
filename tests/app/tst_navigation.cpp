/*
 * These Qt tests start the program in a temporary folder, drive its navigation window by clicks,
 * keys and direct calls, and check what is shown, asked, launched and stored. A test builds a
 * start object, adjusts the settings in memory, then loads the window, because the window reads
 * them while loading and activating. Questions are met by answers queued in a scripted prompter,
 * so an answer is queued before the step that asks for it. The settings, the queue in memory and
 * the command line are shared by the whole process, so tests set or clear what they depend on.
 */
#include "app/Main.h"
#include "app/frmSplash.h"
#include "app/frmStartup.h"
#include "core/CompanionPrograms.h"
#include "core/FormRegistry.h"
#include "core/Help.h"
#include "core/HelpWindow.h"
#include "core/WindowLookup.h"
#include "core/frmAbout.h"
#include "editor/SongEditor.h"
#include "editor/frmAddEdit.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "queue/frmQue.h"
#include "settings/CCLINumberPrompt.h"
#include "settings/clsOptions.h"
#include "songs/clsQue.h"
#include "tests/app/ProgramStart.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"
#include "tests/support/WhatsThisCheck.h"
#include "usage/frmCCLIOptions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWhatsThis>
#include <memory>

// A program folder of the test's own, and the program started in it.
class Program : public TestHome, public ProgramStart {};

// Qt Test runs the private slots in the order declared here and feeds each one the rows of the
// slot with the same name plus "_data". A renamed test therefore needs its data slot renamed with
// it. The object has no fields: a test leaves nothing behind here, only in the process-wide
// objects.
class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void exitStoresGeometry_data();
    void exitStoresGeometry();
    void fileExitStoresNothing();
    void closeBoxGoesTheExitWay();
    void escapeExitsAndEnterOpensConsole();
    void escapeWithUnsavedWorkAsks_data();
    void escapeWithUnsavedWorkAsks();
    void anEndThatCannotAskKeepsTheWorkForTheNextStart_data();
    void anEndThatCannotAskKeepsTheWorkForTheNextStart();
    void introPanel_data();
    void introPanel();
    void licenceNumber_data();
    void licenceNumber();
    void licenceCaptionFollowsTheSettings();
    void firstActivationClearsFirstTimeRunning();
    void companionPrograms();
    void sampleSongFileRenamed_data();
    void sampleSongFileRenamed();
    void mainWindowOpensWithSavedGeometryAndComesBack();
    void addEditWaitsWithTheEditor();
    void splashWaitsForStartUp();
    void splashWithAFileHandsOverOnceStartUpIsDone();
    void songUsageOpensModal();
    void everyWindowShowsItsCaptionsWhole_data();
    void everyWindowShowsItsCaptionsWhole();
    void everyMenuGivesItsEntriesTheirOwnKeys_data();
    void everyMenuGivesItsEntriesTheirOwnKeys();
    void focusAfterTheWelcomePanelAndTabOrder();
    void buttonsWorkWithTheWelcomePanelUp();
    void accessKeyLeavesTheFocusOnItsButton();
    void whatsThisShowsTheControlsText();
    void missingBrowserIsReported_data();
    void missingBrowserIsReported();
    void clickOnTheWordsTicksTheBox();
    void splashTitleStandsClearOfTheCross();
    void gettingStartedHoldsWhatTheWelcomePromises();
};

namespace {

// The focus as the style sees it when it draws the button: there and shown.
bool FocusDrawn(QPushButton* button) {
    // initFrom() copies the widget's state into the option just as it is done for painting.
    // State_KeyboardFocusChange is set only when the window has seen the focus move by keyboard,
    // so a button that has the focus without showing it still gives false.
    QStyleOptionButton option;
    option.initFrom(button);
    return button->hasFocus() && (option.state & QStyle::State_HasFocus) &&
           (option.state & QStyle::State_KeyboardFocusChange);
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // The key goes to whatever has the focus at this moment, not to a fixed widget, so a wrong
    // focus shows up as a wrong effect. focusWidget() is null while no window of the program is
    // active, hence callers wait for the window to become active first.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

void NavigationTest::exitStoresGeometry_data() {
    // The numbers are window states as the settings store them: 0 normal, 1 minimised, 2
    // maximised.
    QTest::addColumn<int>("state");
    QTest::newRow("normal") << 0;
    QTest::newRow("minimised") << 1;
    QTest::newRow("maximised") << 2;
}

void NavigationTest::exitStoresGeometry() {
    QFETCH(int, state);
    Program program;
    // The settings as they stood on disk before the window was touched; the minimised and
    // maximised rows must find the same position and size afterwards.
    const auto before = Program::Saved();
    frmStartup* nav = program.Navigation();
    nav->show();
    nav->move(100, 50);
    nav->resize(500, 400);
    SetFormWindowState(nav, state);
    // The geometry is read after the state is set and before the exit, so it is what the exit
    // itself finds. The checks use it rather than the 100, 50 asked for, because move() places the
    // frame while geometry() leaves the frame out.
    const QRect inside = nav->geometry();
    nav->cmdExit_Click();
    QVERIFY(Program::Ended());

    const auto after = Program::Saved();
    if (state == 0) {
        // Positions and sizes are stored at 15 units to the pixel: an inner width of 500 must be
        // stored as 7500 and a height of 400 as 6000.
        QCOMPARE(after->Misc.STLeft, inside.left() * 15);
        QCOMPARE(after->Misc.STTop, inside.top() * 15);
        QCOMPARE(after->Misc.STWidth, inside.width() * 15);
        QCOMPARE(after->Misc.STHEight, inside.height() * 15);
    } else {
        QCOMPARE(after->Misc.STLeft, before->Misc.STLeft);
        QCOMPARE(after->Misc.STTop, before->Misc.STTop);
        QCOMPARE(after->Misc.STWidth, before->Misc.STWidth);
        QCOMPARE(after->Misc.STHEight, before->Misc.STHEight);
    }
    // A minimised state is not stored, so the next start does not open minimised: for state 1 the
    // earlier value must remain. For states 0 and 2 the state itself is expected.
    QCOMPARE(int(after->Misc.STWindowState), state == 1 ? int(before->Misc.STWindowState) : state);
}

void NavigationTest::fileExitStoresNothing() {
    Program program;
    // The whole settings file is compared byte by byte, so a change to any setting would be
    // noticed, not only one to the geometry. The file is closed between the two reads so that the
    // second one starts afresh from the disk.
    QFile misc(ProgramFolder::File(QStringLiteral("Misc.dat")));
    QVERIFY(misc.open(QIODevice::ReadOnly));
    const QByteArray before = misc.readAll();
    misc.close();
    frmStartup* nav = program.Navigation();
    nav->show();
    // The window is moved first so that an exit which did store the geometry would alter the file.
    nav->move(321, 123);
    nav->Form().Exit->trigger();
    QVERIFY(Program::Ended());
    QVERIFY(misc.open(QIODevice::ReadOnly));
    QCOMPARE(misc.readAll(), before);
}

void NavigationTest::closeBoxGoesTheExitWay() {
    Program program;
    frmStartup* nav = program.Navigation();
    nav->show();
    nav->move(200, 100);
    // Read before close(), since the window may not be there afterwards. The position must reach
    // the disk at 15 units to the pixel, as with the Exit button and unlike the Exit entry of the
    // File menu.
    const int left = nav->geometry().left();
    nav->close();
    QVERIFY(Program::Ended());
    QCOMPARE(Program::Saved()->Misc.STLeft, left * 15);
}

void NavigationTest::escapeExitsAndEnterOpensConsole() {
    Program program;
    // Without the welcome panel the focus starts on the console's button. With it up, the focus
    // would be on the panel's own button and Return would not be a test of the console.
    clsOptions::Instance().Misc.Intro = false;
    frmStartup* nav = program.Navigation();
    nav->show();
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    QVERIFY(nav->Form().cmdExit->isEnabled());
    // The key is sent to the window itself, so this covers Return as the window's default action
    // and not a click on the button.
    QTest::keyClick(nav, Qt::Key_Return);
    QWidget* console = FindForm(QStringLiteral("frmDisplayManager"));
    QVERIFY(console && console->isVisible());
    QVERIFY(!nav->isVisible());
    console->close();
    QVERIFY(nav->isVisible());
    // Closing the console brings the navigation window back, but it becomes active only once
    // events have been handled. Escape is held until then.
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    QTest::keyClick(nav, Qt::Key_Escape);
    QVERIFY(Program::Ended());
}

void NavigationTest::escapeWithUnsavedWorkAsks_data() {
    // "queue" picks which editor holds the unsaved work, "answer" is the reply to the question
    // Escape raises, and "ends" says whether the program is over afterwards. Yes alone does not
    // end it: with the queue's save cancelled there is still work to lose.
    QTest::addColumn<bool>("queue");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("queue, Cancel stays") << true << int(vbCancel) << false;
    QTest::newRow("queue, No lets it go") << true << int(vbNo) << true;
    QTest::newRow("queue, Yes whose save is cancelled stays") << true << int(vbYes) << false;
    QTest::newRow("songs, Cancel stays") << false << int(vbCancel) << false;
    QTest::newRow("songs, No lets them go") << false << int(vbNo) << true;
}

// Escape on the navigation window while a queue left with Done, unsaved,
// is kept in memory (or songs entered are not saved) asks as leaving their
// editor does, and ends the program only as the answer says.
void NavigationTest::escapeWithUnsavedWorkAsks() {
    QFETCH(bool, queue);
    QFETCH(int, answer);
    QFETCH(bool, ends);
    Program program;
    clsOptions::Instance().Misc.Intro = false;
    frmStartup* nav = program.Navigation();
    nav->show();
    QString title;
    if (queue) {
        nav->cmdEditQue_Click();
        auto* editor = LoadFormAs<frmQue>(QStringLiteral("frmQue"));
        QVERIFY(editor && editor->isVisible());
        // Setting the flag stands for an edit. Done then asks its own question, and No hides the
        // editor while the changed queue stays in memory, which is the condition that Escape must
        // notice.
        editor->Editor().Queue.Changed = true;
        program.prompter.AnswerMsgBox(vbNo);
        editor->cmdOK_Click();
        QVERIFY(!editor->isVisible() && nav->isVisible());
        title = QStringLiteral("Save First?");
    } else {
        // The song editor is loaded but never shown: entered data counts even when its window is
        // not open.
        LoadFormAs<frmAddEdit>(QStringLiteral("frmAddEdit"))->Editor().DataEntered = true;
        title = QStringLiteral("Save changes first?");
    }
    // The queue rows have already asked "Save First?" once through Done. Taking the titles now
    // lets the check below demand exactly one more: for those rows the list must grow from one
    // "Save First?" to two.
    const QStringList before = program.prompter.Titles();
    program.prompter.AnswerMsgBox(answer);
    // The save of a queue with no file asks where, and is cancelled.
    if (answer == vbYes)
        program.prompter.AnswerCancel();
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    QTest::keyClick(nav, Qt::Key_Escape);
    QCOMPARE(program.prompter.Titles(), before + QStringList{title});
    QVERIFY(program.prompter.ScriptDone());
    QCOMPARE(Program::Ended(), ends);
}

void NavigationTest::anEndThatCannotAskKeepsTheWorkForTheNextStart_data() {
    // One reply serves both offers of the second start, so the queue and the song are either both
    // restored or both dropped.
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes restores both") << int(vbYes);
    QTest::newRow("No removes the copies") << int(vbNo);
}

// The end SIGTERM asks for (or a lost display, or a session's end without
// interaction) asks nothing: a song typed and not saved, and a queue Done
// kept "UnNamed", go into recovery copies, and the next start offers each
// back by name as its editor opens.
void NavigationTest::anEndThatCannotAskKeepsTheWorkForTheNextStart() {
    QFETCH(int, answer);
    // The folder is held apart from the program start, unlike in Program, so that it outlives the
    // first start and the second one finds the recovery copies in it.
    TestHome home;
    // Declared outside the inner block because the codes gathered in the first start are compared
    // with those of the second.
    QStringList items;
    {
        ProgramStart first;
        clsOptions::Instance().Misc.Intro = false;
        frmStartup* nav = first.Navigation();
        nav->show();
        // The queue in memory is filled before its editor opens, since the editor takes its rows
        // from there. Clear() first, because earlier tests in this process share the same object.
        clsQue& queue = clsQue::Instance();
        queue.Clear();
        queue.SetFileName(QStringLiteral("UnNamed"));
        queue.SetSongFilename(ProgramFolder::File(QStringLiteral("data/Songs.mdb")));
        queue.AddItem(QStringLiteral("picture.jpg"), QStringLiteral("-4/pictures/picture.jpg"));
        queue.AddItem(QStringLiteral("clip.mp4"), QStringLiteral("-2/clips/clip.mp4"));
        nav->cmdEditQue_Click();
        auto* queueEditor = LoadFormAs<frmQue>(QStringLiteral("frmQue"));
        QVERIFY(queueEditor && queueEditor->isVisible());
        // Its first activation shows the queue in memory.
        QTRY_COMPARE_WITH_TIMEOUT(queueEditor->Editor().Queue.Count(), 2, EventTimeoutMs);
        // The codes are taken from the editor's own rows, not from the literals above, so that the
        // comparison after the restart is between two lists of the same form.
        for (const QueueList::Row& row : queueEditor->Editor().Queue.Rows())
            items << row.code;
        QCOMPARE(items.size(), 2);
        queueEditor->Editor().Queue.Changed = true;
        first.prompter.AnswerMsgBox(vbNo); // Done's "Save First?"
        queueEditor->cmdOK_Click();
        SongEditor& songs = LoadFormAs<frmAddEdit>(QStringLiteral("frmAddEdit"))->Editor();
        // Enter() and NewSong() put the editor in the state for typing a new song before the boxes
        // are filled. Each of the four boxes gets its own text, so a box restored into the wrong
        // place would show.
        songs.Enter();
        songs.NewSong();
        SongBoxes boxes = songs.Boxes();
        boxes.SongName = QStringLiteral("Unsaved Psalm");
        boxes.Stanza = QStringLiteral("The verse");
        boxes.Refrain = QStringLiteral("The chorus");
        boxes.Bridge = QStringLiteral("The bridge");
        songs.SetBoxes(boxes);
        // What the termination signal runs once its steps have returned.
        ShutDown();
        // The only title recorded is the one from Done, which proves that ShutDown() ended the
        // program without asking about either piece of unsaved work.
        QVERIFY(Program::Ended());
        QVERIFY(first.prompter.ScriptDone());
        QCOMPARE(first.prompter.Titles(), QStringList{QStringLiteral("Save First?")});
    }
    // The first start object was destroyed at the end of the block above. Only now is the second
    // one made, in the same folder, as a user's next start would be.
    ProgramStart next;
    clsOptions::Instance().Misc.Intro = false;
    // The queue object belongs to the process and would still hold the two items from the first
    // start. Once it is cleared, rows that appear in the editor can only have come from the
    // recovery copy.
    clsQue::Instance().Clear();
    frmStartup* nav = next.Navigation();
    nav->show();
    next.prompter.AnswerMsgBox(answer);
    nav->cmdEditQue_Click();
    auto* queueEditor = LoadFormAs<frmQue>(QStringLiteral("frmQue"));
    QVERIFY(queueEditor);
    // The offer is made during the editor's first activation, which runs from the event loop. Both
    // conditions are awaited, because the rows are settled only when the question is answered and
    // the activation is over.
    QTRY_VERIFY_WITH_TIMEOUT(next.prompter.ScriptDone() && !queueEditor->FirstActivatePending(),
                             EventTimeoutMs);
    QStringList restored;
    for (const QueueList::Row& row : queueEditor->Editor().Queue.Rows())
        restored << row.code;
    QCOMPARE(restored, answer == vbYes ? items : QStringList());
    // A restored queue must still count as unsaved, otherwise it could be lost without a question
    // the next time. After No there is nothing to hold.
    QCOMPARE(queueEditor->Editor().HoldsUnsavedQueue(), answer == vbYes);
    // The song's offer comes only when its editor is entered, so its answer is queued here, after
    // the queue's has been used up.
    next.prompter.AnswerMsgBox(answer);
    SongEditor& songs = LoadFormAs<frmAddEdit>(QStringLiteral("frmAddEdit"))->Editor();
    songs.Enter();
    QVERIFY(next.prompter.ScriptDone());
    // The queue's editor was opened first, so its question is the first of this start and the
    // song's is the last. Each must name the work it offers.
    QCOMPARE(next.prompter.Questions()[0].text,
             QStringLiteral("Recover the queue 'UnNamed' edited before the program last ended?"));
    QCOMPARE(next.prompter.Questions().back().text,
             QStringLiteral("Recover the song 'Unsaved Psalm' typed before the program last "
                            "ended?"));
    QCOMPARE(songs.DataEntered, answer == vbYes);
    if (answer == vbYes) {
        QCOMPARE(songs.Boxes().SongName, QStringLiteral("Unsaved Psalm"));
        QCOMPARE(songs.Boxes().Stanza, QStringLiteral("The verse"));
        QCOMPARE(songs.Boxes().Refrain, QStringLiteral("The chorus"));
        QCOMPARE(songs.Boxes().Bridge, QStringLiteral("The bridge"));
    }
    // Whichever answer was given, the copies must be gone, or the following start would offer the
    // same work again.
    for (const QString& name :
         {"Unsaved queue.bak", "Unsaved songs.txt", "Unsaved songs.bak", "Unsaved categories.bak"})
        QVERIFY2(!QFile::exists(ProgramFolder::File(name)), qPrintable(name));
}

void NavigationTest::introPanel_data() {
    // The two columns are independent: which button dismisses the panel, and whether the box is
    // left ticked. All four pairs are run, because the stored setting must follow the box and
    // never the button.
    QTest::addColumn<bool>("gettingStarted");
    QTest::addColumn<bool>("keepShowing");
    QTest::newRow("getting started, keep") << true << true;
    QTest::newRow("getting started, stop") << true << false;
    QTest::newRow("skip, keep") << false << true;
    QTest::newRow("skip, stop") << false << false;
}

void NavigationTest::introPanel() {
    QFETCH(bool, gettingStarted);
    QFETCH(bool, keepShowing);
    Program program;
    QVERIFY(clsOptions::Instance().Misc.Intro);
    frmStartup* nav = program.Navigation();
    nav->show();
    QVERIFY(nav->Form().fraIntro->isVisible());
    // The panel holds nothing up: the buttons work while it shows.
    for (QPushButton* b : {nav->Form().cmdAddEdit, nav->Form().cmdRozadid, nav->Form().cmdEditQue,
                           nav->Form().cmdSongUsage, nav->Form().cmdExit})
        QVERIFY(b->isEnabled());
    QVERIFY(nav->Form().mnuCCLINumber->isEnabled());
    // Checked while the panel is up, when its letters and those of the window's buttons are in use
    // side by side and could clash.
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(nav);
    // Every control of the panel by its letter: the box ticked at each
    // load, cleared by its words' letter when it is not to be kept.
    nav->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(nav));
    QVERIFY(nav->Form().chkIntro->isChecked());
    if (!keepShowing)
        QVERIFY(AccessKeyReaches(nav, QChar(u'k'), nav->Form().chkIntro));
    QCOMPARE(nav->Form().chkIntro->isChecked(), keepShowing);
    if (gettingStarted)
        QVERIFY(AccessKeyReaches(nav, QChar(u'g'), nav->Form().cmdReadIntro));
    else
        QVERIFY(AccessKeyReaches(nav, QChar(u'i'), nav->Form().cmdSkipit));
    // Either button must hide the panel, but only the first opens a page: the launcher's record
    // has one entry after "Getting started" and none after the other.
    QVERIFY(!nav->Form().fraIntro->isVisible());
    QVERIFY(nav->Form().cmdExit->isEnabled());
    // The value on disk must equal the tick, so "stop" keeps the panel away from the next start
    // too.
    QCOMPARE(Program::Saved()->Misc.Intro, keepShowing);
    QCOMPARE(program.launcher.opened.size(), gettingStarted ? 1 : 0);
    if (gettingStarted)
        QVERIFY(program.launcher.opened[0].endsWith("help/GettingStarted.html"));
}

void NavigationTest::licenceNumber_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("stored");
    // "stored" is what the settings must hold afterwards. A text is taken just as typed, comma and
    // all, while an empty answer and a cancelled one both leave the 777 set at the beginning.
    QTest::newRow("number") << "12,345" << false << "12,345";
    QTest::newRow("NONE as typed") << "NONE" << false << "NONE";
    QTest::newRow("empty") << "" << false << "777";
    QTest::newRow("cancel") << "" << true << "777";
}

void NavigationTest::licenceNumber() {
    QFETCH(QString, answer);
    QFETCH(bool, cancel);
    QFETCH(QString, stored);
    Program program;
    clsOptions::Instance().Set(&MiscSettings::CCLINumber, QStringLiteral("777"));
    frmStartup* nav = program.Navigation();
    // The console is loaded without being shown, so that there is a second caption to follow the
    // number while this window asks for it.
    auto* console = LoadForm(QStringLiteral("frmDisplayManager"));
    // Called directly, as the window is not shown here and no activation would come by itself.
    nav->Form_Activate();
    if (cancel)
        program.prompter.AnswerCancel();
    else
        program.prompter.AnswerText(answer);
    nav->Form().mnuCCLINumber->trigger();
    QCOMPARE(program.prompter.Questions().back().title, QStringLiteral("CCLI license number"));
    QCOMPARE(clsOptions::Instance().Misc.CCLINumber, stored);
    // The ampersand marks the letter L as the access key; it is part of the caption's text and has
    // to be in the expected string.
    QCOMPARE(nav->Form().mnuCCLINumber->text(), "CC&LI license# = " + stored);
    const QString consoleCaption =
        console->findChild<QAction*>(QStringLiteral("mnuCCLINumber"))->text();
    // The console captions the number the settings hold, whoever entered it.
    QCOMPARE(consoleCaption, "CC&LI license# = " + stored);
    // Only a number that was really entered has to be on disk. The rows that keep 777 are checked
    // in memory alone.
    if (stored != "777")
        QCOMPARE(Program::Saved()->Misc.CCLINumber, stored);
}

// Another window that changes the number through the settings object (the
// console asks for it as this window does) changes this entry's caption too.
void NavigationTest::licenceCaptionFollowsTheSettings() {
    Program program;
    frmStartup* nav = program.Navigation();
    nav->Form_Activate();
    program.prompter.AnswerText(QStringLiteral("4,321"));
    // The question is put without going through this window's menu entry, so the new caption can
    // only come from the window watching the settings.
    QVERIFY(AskForCCLINumber(clsOptions::Instance()));
    QCOMPARE(nav->Form().mnuCCLINumber->text(), QStringLiteral("CC&LI license# = 4,321"));
}

void NavigationTest::firstActivationClearsFirstTimeRunning() {
    Program program;
    QVERIFY(clsOptions::Instance().Misc.FirstTimeRunning);
    // Set before the window is loaded, as a start with a file argument would do. The file need not
    // exist: the test looks only at how the name is passed on.
    CommandLine = QStringLiteral("/tmp/service.que");
    frmStartup* nav = program.Navigation();
    QVERIFY(!nav->ResizesControls());
    nav->Form_Activate();
    // Controls begin to follow the window's size only after the first activation. Before it the
    // flag is false, so sizing the window during loading leaves the controls where they are.
    QVERIFY(nav->ResizesControls());
    QVERIFY(!Program::Saved()->Misc.FirstTimeRunning);
    // The activation moves the command line's file into the list and empties the command line, so
    // the name is taken over once.
    QCOMPARE(nav->Form().lstFileToOpen->count(), 1);
    QVERIFY(CommandLine.isEmpty());
    // The tool tip must be empty exactly when tool tips are switched off in the settings,
    // whichever way they are set by default.
    QCOMPARE(nav->Form().cmdRozadid->toolTip().isEmpty(), !clsOptions::Instance().Misc.ToolTips);
}

void NavigationTest::companionPrograms() {
    QTemporaryDir bin;
    // The programs folder starts out empty, so neither the merge program nor the export can be
    // found at first. It is a setting of the process and is put back at the end of the test.
    SetProgramsFolder(bin.path());
    Program program;
    {
        frmStartup* nav = program.Navigation();
        nav->Form_Activate();
        QVERIFY(!nav->Form().mnuMerge->isEnabled());
        QVERIFY(!nav->Form().mnuExport->isVisible());
        QVERIFY(!nav->Form().mnuExportDivider->isVisible());
        nav->Form().mnuConvert->trigger();
        // Convert is started by its full path although no such file exists in the folder. Unlike
        // Merge, its entry does not depend on the program being found.
        QCOMPARE(program.launcher.started, QStringList({bin.path() + "/canticorama-convert"}));
    }
    // The two companions are looked for in different places: merge in the programs folder, Export
    // in the program folder. Both files are empty, and making them executable is enough for them
    // to be found.
    for (const QString& path :
         {bin.path() + "/canticorama-merge", ProgramFolder::File(QStringLiteral("Export"))}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    UnloadForm(QStringLiteral("frmStartup"));
    // Deletion asked for with deleteLater() waits for the event loop, which is not running here.
    // Flushing it makes sure that Navigation() below builds a new window and does not meet the old
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmStartup* nav = program.Navigation();
    // Export is checked before the activation and Merge after it: the first is decided when the
    // window loads, the second again at each activation.
    QVERIFY(nav->Form().mnuExport->isVisible());
    nav->Form_Activate();
    QVERIFY(nav->Form().mnuMerge->isEnabled());
    // A merge program that does not start is reported and its entry disabled
    // until the next activation finds it again.
    program.launcher.startWorks = false;
    program.prompter.AnswerMsgBox(vbOK);
    nav->Form().mnuMerge->trigger();
    QCOMPARE(program.prompter.Titles(), QStringList({"Merge error!"}));
    QVERIFY(!nav->Form().mnuMerge->isEnabled());
    nav->Form_Activate();
    QVERIFY(nav->Form().mnuMerge->isEnabled());
    SetProgramsFolder(QString());
}

void NavigationTest::sampleSongFileRenamed_data() {
    QTest::addColumn<bool>("properExists");
    QTest::newRow("only the spare name") << false;
    QTest::newRow("both names") << true;
}

void NavigationTest::sampleSongFileRenamed() {
    QFETCH(bool, properExists);
    Program program;
    QDir().mkpath(ProgramFolder::File(QStringLiteral("data")));
    const auto write = [](const QString& name, const QByteArray& bytes) {
        QFile f(ProgramFolder::File("data/" + name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // The spare and the proper file get different contents, so that reading the proper one
    // afterwards tells which of the two survived.
    write(QStringLiteral("PublicDomainqqq.mdb"), "new");
    write(QStringLiteral("PublicDomainqqq.cat"), "newcat");
    if (properExists)
        write(QStringLiteral("PublicDomain.mdb"), "old");
    // Loading the navigation window is what does the renaming, so the files have to be in place by
    // now.
    program.Navigation();
    QFile mdb(ProgramFolder::File(QStringLiteral("data/PublicDomain.mdb")));
    QVERIFY(mdb.open(QIODevice::ReadOnly));
    QCOMPARE(mdb.readAll(), properExists ? QByteArray("old") : QByteArray("new"));
    // With both names present the proper file keeps "old" and the spare stays where it is. With
    // the spare alone it is renamed: "new" is found under the proper name and the spare name is
    // gone.
    QCOMPARE(QFile::exists(ProgramFolder::File(QStringLiteral("data/PublicDomainqqq.mdb"))),
             properExists);
    // The category file is decided on its own.
    QVERIFY(QFile::exists(ProgramFolder::File(QStringLiteral("data/PublicDomain.cat"))));
    QVERIFY(!QFile::exists(ProgramFolder::File(QStringLiteral("data/PublicDomainqqq.cat"))));
}

void NavigationTest::mainWindowOpensWithSavedGeometryAndComesBack() {
    Program program;
    clsOptions& o = clsOptions::Instance();
    o.Misc.Intro = false;
    // State 0 is a normal window. The sizes are in stored units, 15 to the pixel, so a width of
    // 9000 must come out as 600 pixels in the geometry checked below.
    o.Misc.AEWindowState = qint16(0);
    o.Misc.AEWidth = 600 * 15;
    o.Misc.AEHEight = 450 * 15;
    o.Misc.AELeft = 30 * 15;
    o.Misc.AETop = 40 * 15;
    frmStartup* nav = program.Navigation();
    nav->show();
    QTest::mouseClick(nav->Form().cmdAddEdit, Qt::LeftButton);
    auto* editor = dynamic_cast<frmAddEdit*>(FindForm(QStringLiteral("frmAddEdit")));
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QVERIFY(!nav->isVisible());
    // The click has shown the editor, but its first activation waits for the event loop, which has
    // not run since. The saved geometry must therefore be in place already when the window is
    // shown.
    QVERIFY(editor->FirstActivatePending());
    QVERIFY(editor->ResizesControls());
    QCOMPARE(editor->geometry(), QRect(30, 40, 600, 450));
    editor->close();
    QVERIFY(!editor->isVisible());
    QVERIFY(nav->isVisible());
}

// A save of the song editor that waits for a paused macro disables the
// editor, and the button into it with it.
void NavigationTest::addEditWaitsWithTheEditor() {
    Program program;
    clsOptions::Instance().Misc.Intro = false;
    frmStartup* nav = program.Navigation();
    auto* editor = LoadFormAs<frmAddEdit>(QStringLiteral("frmAddEdit"));
    QVERIFY(editor);
    // The signal is emitted by hand in place of a save that really waits, which keeps the test to
    // the link between the editor and this button. The editor's window is never shown.
    emit editor->Editor().EditorEnabledChanged(false);
    QVERIFY(!nav->Form().cmdAddEdit->isEnabled());
    emit editor->Editor().EditorEnabledChanged(true);
    QVERIFY(nav->Form().cmdAddEdit->isEnabled());
}

void NavigationTest::splashWaitsForStartUp() {
    Program program;
    clsOptions& o = clsOptions::Instance();
    o.Misc.STWindowState = qint16(0);
    o.Misc.STLeft = 10 * 15;
    o.Misc.STTop = 20 * 15;
    o.Misc.STWidth = 450 * 15;
    o.Misc.STHEight = 330 * 15;
    CommandLine.clear();
    // The splash may delete itself when it hands over. QPointer then turns null, so the later
    // checks can ask for "gone or hidden" without touching a deleted window.
    QPointer<frmSplash> splash = new frmSplash;
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash, EventTimeoutMs));
    // Neither a click nor the long timer may hand over while start-up is still running. Both are
    // tried before FinishStartUp(), and the navigation window must not even be loaded.
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(150, 150));
    splash->Timer1_Timer();
    QVERIFY(splash->isVisible());
    QVERIFY(!IsFormLoaded(QStringLiteral("frmStartup")));
    splash->FinishStartUp();
    // Without a file to open the quick timer does not hand over.
    splash->Timer2_Timer();
    QVERIFY(splash->isVisible());
    // The same click as before now succeeds, which shows that only the end of start-up made the
    // difference.
    QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(150, 150));
    QVERIFY(splash.isNull() || !splash->isVisible());
    frmStartup* nav = program.Navigation();
    QVERIFY(nav->isVisible());
    QVERIFY(nav->ResizesControls());
    // The stored values divided by 15 again: 6750 gives the width of 450 and 4950 the height of
    // 330.
    QCOMPARE(nav->geometry(), QRect(10, 20, 450, 330));
}

// Started with a file to open, the splash hands over as soon as start-up is
// done, without waiting for its quick timer (stopped here); the navigation
// window then hands the file to the console.
void NavigationTest::splashWithAFileHandsOverOnceStartUpIsDone() {
    Program program;
    // A separate queue object writes the file, so the shared one stays untouched and its file name
    // later proves that the console opened the file.
    clsQue que;
    que.SetFileName(ProgramFolder::File(QStringLiteral("data/Sunday.que")));
    que.SetSongFilename(ProgramFolder::File(QStringLiteral("data/Songs.mdb")));
    QVERIFY(que.Save());
    CommandLine = que.FileName();
    QPointer<frmSplash> splash = new frmSplash;
    splash->findChild<QTimer*>(QStringLiteral("Timer2"))->stop();
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash, EventTimeoutMs));
    splash->FinishStartUp();
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull() || !splash->isVisible(), EventTimeoutMs);
    QVERIFY(IsFormLoaded(QStringLiteral("frmStartup")));
    // The file goes from the splash to the navigation window and on to the console through the
    // event loop, so its arrival in the shared queue is awaited. It must get there without a
    // single question.
    QTRY_COMPARE_WITH_TIMEOUT(clsQue::Instance().FileName(), que.FileName(), EventTimeoutMs);
    QVERIFY(program.prompter.Questions().empty());
    // The shared queue outlives this test, so the opened file is taken out of it again for the
    // tests that follow.
    clsQue::Instance().Clear();
    clsQue::Instance().SetFileName(QString());
}

void NavigationTest::songUsageOpensModal() {
    Program program;
    clsOptions::Instance().Misc.Intro = false;
    frmStartup* nav = program.Navigation();
    nav->show();
    // The results are kept in flags and checked after the click, because a QVERIFY inside the
    // lambda would leave only the lambda. Both stay false if the window never comes up.
    bool firstActivate = false;
    bool modal = false;
    QTimer watch;
    watch.setInterval(10);
    // The click below does not return while the modal window is open, so this timer, which fires
    // inside the window's own event loop, has to inspect and close it. Until the window is there,
    // each tick simply returns.
    connect(&watch, &QTimer::timeout, nav, [&] {
        auto* usage = dynamic_cast<frmCCLIOptions*>(QApplication::activeModalWidget());
        if (!usage)
            return;
        watch.stop();
        // The window was opened for a first activation, which filled it
        // from the settings and cleared the changed mark the button set.
        firstActivate = !usage->FirstActivate() && !clsOptions::Instance().CCLIChanged &&
                        usage->Form().txtAuditBegin->text() ==
                            clsOptions::Instance().Tracking.CCLIAuditPeriodStart;
        modal = usage->parentWidget() == nav;
        usage->close();
    });
    watch.start();
    QTest::mouseClick(nav->Form().cmdSongUsage, Qt::LeftButton);
    QVERIFY(firstActivate);
    QVERIFY(modal);
    QVERIFY(nav->isVisible());
    // A closed window is deleted later, from the event loop. Flushing that lets the next line
    // check that it is really unloaded and not merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!FindForm(QStringLiteral("frmCCLIOptions")));
}

void NavigationTest::everyWindowShowsItsCaptionsWhole_data() {
    // The windows are named by the names under which the form registry knows them. The menu test
    // takes its rows from here too, so a window added to this list is covered by both.
    QTest::addColumn<QString>("window");
    for (const char* name : {"frmSplash", "frmStartup", "frmAbout", "frmAddEdit", "frmQue",
                             "frmDisplayManager", "frmCCLIOptions", "frmCCLIReportDisplay"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Each window as the program shows it, after a first start: the preferences
// applied, the welcome panel up on the navigation window.
void NavigationTest::everyWindowShowsItsCaptionsWhole() {
    QFETCH(QString, window);
    TestHome home;
    ScriptedPrompter prompter;
    // Main() runs the real start, splash and preferences included, instead of loading a single
    // window as the other tests do.
    QVERIFY(Main());
    std::unique_ptr<frmAbout> about;
    // The guard also runs when a check fails and the test returns early. The about window goes
    // first: it has the navigation window as its parent as well as this owner, and would be
    // deleted twice if the parent went before it.
    const auto end = qScopeGuard([&about] {
        about.reset();
        ShutDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    QWidget* form = nullptr;
    if (window == QLatin1String("frmAbout")) {
        about = std::make_unique<frmAbout>(FindForm(QStringLiteral("frmStartup")));
        form = about.get();
    } else {
        form = LoadForm(window);
        // When nothing comes back from LoadForm(), the window is looked for among those that the
        // start has already opened.
        if (!form)
            form = FindForm(window);
    }
    QVERIFY(form);
    form->show();
    VERIFY_CAPTIONS_FIT(form);
}

void NavigationTest::everyMenuGivesItsEntriesTheirOwnKeys_data() {
    everyWindowShowsItsCaptionsWhole_data();
}

void NavigationTest::everyMenuGivesItsEntriesTheirOwnKeys() {
    QFETCH(QString, window);
    Program program;
    // The about window is not loaded by name, and a name that yields no window ends the test at
    // once, so such rows pass without checks.
    QWidget* form = window == QLatin1String("frmAbout") ? nullptr : LoadForm(window);
    if (!form)
        return; // no menus of its own
    VERIFY_ACCESS_KEYS_UNIQUE(form);
    VERIFY_WHATS_THIS_TEXTS(form);
    QCOMPARE(program.Navigation()->Form().mnuWebsite->text(),
             QStringLiteral("Can&ticorama website..."));
}

// By keyboard alone from the welcome panel: the focus is always on a button
// that can take it, drawn, and Tab walks the cross in reading order.
void NavigationTest::focusAfterTheWelcomePanelAndTabOrder() {
    Program program;
    frmStartup* nav = program.Navigation();
    nav->show();
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    // Clicks are not used in this test until the end, and the starting point matters: the panel's
    // first button has the focus when the window opens.
    QCOMPARE(QApplication::focusWidget(), nav->Form().cmdReadIntro);
    PressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), nav->Form().cmdSkipit);
    PressKey(Qt::Key_Space);
    QVERIFY(nav->Form().fraIntro->isHidden());
    // Hiding the panel also hides the button that had the focus. It must be passed to a button of
    // the cross, or the keyboard would have nothing to act on.
    QCOMPARE(QApplication::focusWidget(), nav->Form().cmdRozadid);
    QTRY_VERIFY_WITH_TIMEOUT(FocusDrawn(nav->Form().cmdRozadid), EventTimeoutMs);
    QList<QWidget*> stops;
    // Five steps for five buttons: the last Tab has to come back to the button the walk began at,
    // which proves the ring is closed and holds no hidden stop.
    for (int i = 0; i < 5; ++i) {
        PressKey(Qt::Key_Tab);
        stops << QApplication::focusWidget();
    }
    QCOMPARE(stops,
             QList<QWidget*>({nav->Form().cmdEditQue, nav->Form().cmdExit, nav->Form().cmdSongUsage,
                              nav->Form().cmdAddEdit, nav->Form().cmdRozadid}));
    PressKey(Qt::Key_Return);
    QWidget* console = FindForm(QStringLiteral("frmDisplayManager"));
    QVERIFY(console && console->isVisible());
}

// After a first start, with the welcome panel up, the cross works at once:
// a newcomer's Exit ends the program, a window opens by its letter.
void NavigationTest::buttonsWorkWithTheWelcomePanelUp() {
    Program program;
    QVERIFY(clsOptions::Instance().Misc.Intro);
    frmStartup* nav = program.Navigation();
    nav->show();
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    QVERIFY(nav->Form().fraIntro->isVisible());
    QTest::keyClick(nav, Qt::Key_Q, Qt::AltModifier);
    QWidget* que = nullptr;
    // The window opens from the handling of the key, perhaps after keyClick() has returned, so it
    // is looked up again on each try until it exists and is visible.
    QTRY_VERIFY_WITH_TIMEOUT((que = FindForm(QStringLiteral("frmQue"))) && que->isVisible(),
                             EventTimeoutMs);
    que->close();
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    QTest::mouseClick(nav->Form().cmdExit, Qt::LeftButton);
    QVERIFY(Program::Ended());
}

void NavigationTest::accessKeyLeavesTheFocusOnItsButton() {
    Program program;
    clsOptions::Instance().Misc.Intro = false;
    frmStartup* nav = program.Navigation();
    nav->show();
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    // The focus starts on another button, so finding it on the queue's button later shows that the
    // access key moved it there.
    QCOMPARE(QApplication::focusWidget(), nav->Form().cmdRozadid);
    QTest::keyClick(nav, Qt::Key_Q, Qt::AltModifier);
    QWidget* que = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((que = FindForm(QStringLiteral("frmQue"))) && que->isVisible(),
                             EventTimeoutMs);
    que->close();
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    // The window's own focus widget is asked for here: it must have survived the hiding and
    // showing of the window, and be drawn as well, so that the user sees where the keyboard
    // stands.
    QCOMPARE(nav->focusWidget(), nav->Form().cmdEditQue);
    QTRY_VERIFY_WITH_TIMEOUT(FocusDrawn(nav->Form().cmdEditQue), EventTimeoutMs);
}

void NavigationTest::whatsThisShowsTheControlsText() {
    Program program;
    clsOptions::Instance().Misc.Intro = false;
    frmStartup* nav = program.Navigation();
    nav->show();
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    QCOMPARE(nav->Form().cmdRozadid->whatsThis(), ShownWhatsThis(3));
    // Two empty texts would also be equal, so the comparison above is worth something only
    // together with this check.
    QVERIFY(!nav->Form().cmdRozadid->whatsThis().isEmpty());
    PressKey(Qt::Key_F1);
    QVERIFY(QWhatsThis::inWhatsThisMode());
    // In What's This mode the click is used up by the help. It shows the text, ends the mode and
    // must not press the button.
    QTest::mouseClick(nav->Form().cmdRozadid, Qt::LeftButton);
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    // The pop-up shows, and the click opened nothing.
    QWidget* popup = nullptr;
    // The pop-up is a private class of Qt without a public header, so it can only be recognised by
    // its class name among the top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QByteArray(w->metaObject()->className()) == "QWhatsThat" && w->isVisible())
            popup = w;
    QVERIFY(popup);
    QVERIFY(nav->isVisible());
    QWhatsThis::hideText();
}

void NavigationTest::missingBrowserIsReported_data() {
    // "entry" is the object name of the control to use, "helpPage" says whether it opens a page of
    // the help or the web page. Only the web page ends in a message box.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("helpPage");
    QTest::newRow("help contents") << "HelpContents" << true;
    QTest::newRow("navigation help") << "mnuFileAndNavHelp" << true;
    QTest::newRow("getting started") << "cmdReadIntro" << true;
    QTest::newRow("web page") << "mnuWebsite" << false;
}

// A browser that fails to start is reported for the web page; a help page
// shows in the program's own help window instead.
void NavigationTest::missingBrowserIsReported() {
    QFETCH(QString, entry);
    QFETCH(bool, helpPage);
    Program program;
    program.launcher.openWorks = false;
    frmStartup* nav = program.Navigation();
    nav->show();
    // The answer is queued only where a question is expected. For a help page the prompter must
    // stay unused, which is checked once the viewer is found.
    if (!helpPage)
        program.prompter.AnswerMsgBox(vbOK);
    // The rows name both buttons and menu entries. A button of that name is tried first; otherwise
    // the name belongs to an action.
    if (auto* button = nav->findChild<QPushButton*>(entry))
        button->click();
    else
        nav->findChild<QAction*>(entry)->trigger();
    // The browser is tried once in every case, and the help window or the message comes only after
    // that has failed.
    QCOMPARE(program.launcher.opened.size(), 1);
    HelpWindow* viewer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<HelpWindow*>(w); help && help->isVisible())
            viewer = help;
    QCOMPARE(viewer != nullptr, helpPage);
    if (viewer) {
        QVERIFY(program.prompter.Questions().empty());
        // The help window must show the very page the browser was asked to open, not just some
        // page of the help.
        QCOMPARE(viewer->Page().toLocalFile(), program.launcher.opened.front());
        viewer->close();
        return;
    }
    QCOMPARE(program.prompter.Titles(), QStringList({"Can't open web browser!"}));
    QCOMPARE(program.prompter.Questions().front().text,
             QStringLiteral("An error occured opening the default web browser."));
}

void NavigationTest::clickOnTheWordsTicksTheBox() {
    Program program;
    frmStartup* nav = program.Navigation();
    nav->show();
    QVERIFY(QTest::qWaitForWindowExposed(nav, EventTimeoutMs));
    QVERIFY(nav->Form().chkIntro->isChecked());
    // The words are a label separate from the box, so a click on them has to be passed on. Two
    // clicks are made because the first alone would not show that the box can be ticked again.
    QTest::mouseClick(nav->Form().lblKeepShowing, Qt::LeftButton);
    QVERIFY(!nav->Form().chkIntro->isChecked());
    QTest::mouseClick(nav->Form().lblKeepShowing, Qt::LeftButton);
    QVERIFY(nav->Form().chkIntro->isChecked());
}

// Nothing of the cross runs behind the title: the title's box looks the same
// with the cross as without it.
void NavigationTest::splashTitleStandsClearOfTheCross() {
    TestHome home;
    const QImage cross(ProgramFolder::File(QStringLiteral("Cross.jpg")));
    QVERIFY(!cross.isNull());
    const QImage with = frmSplash::SplashPicture(cross);
    // A null image draws the same picture without a cross. The pictures must differ as a whole
    // first, since otherwise equal title boxes would prove nothing.
    const QImage without = frmSplash::SplashPicture(QImage());
    QVERIFY(with != without);
    QCOMPARE(with.copy(frmSplash::TitleBox()), without.copy(frmSplash::TitleBox()));
    // The stem stands above the title.
    QVERIFY(qGray(with.pixel(150, 100)) > 100);
}

// The welcome text sends the newcomer to "Getting started" for display
// setting recommendations and spell checking options for non-US English.
void NavigationTest::gettingStartedHoldsWhatTheWelcomePromises() {
    TestHome home;
    QFile page(HelpFolder() + QStringLiteral("/GettingStarted.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The page is searched as raw HTML, so the two headings must be there with their tags, while
    // the other words may stand anywhere. Case is ignored, and a missing text is named in the
    // failure.
    const QString text = QString::fromUtf8(page.readAll());
    for (const char* needed : {"<h2>Display settings</h2>", "<h2>Spell checking</h2>",
                               "projector setup", "monitor", "hunspell-en-gb", "Spell check"})
        QVERIFY2(text.contains(QLatin1String(needed), Qt::CaseInsensitive), needed);
}

// The macro supplies main() with a QApplication, which the windows need. The moc output is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
