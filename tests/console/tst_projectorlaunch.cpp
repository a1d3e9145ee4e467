#include "console/ProjectorLaunch.h"
#include "core/LaunchedWindowList.h"
#include "platform/ForegroundWindows.h"
#include "platform/Pacer.h"
#include "platform/ProgramEnd.h"
#include "platform/Services.h"
#include "tests/console/StepClock.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/ScriptedPrompter.h"

#include <QFileInfo>
#include <QTest>

namespace {
constexpr quint32 Owner = 7, Started = 99, Another = 55;

// The pauses and the window moves in one log, so the test sees their order;
// the started program's window comes forward at poll ForegroundAt (counted
// from 1), never when 0; another program's window from poll AnotherAt
// until then.
class Desk : public Pacer, public ForegroundWindows {
public:
    QStringList log;
    int ForegroundAt = 0;
    int AnotherAt = 0;
    bool CanMove = true;
    int Polls = 0;
    // The opener ends at poll OpenerEndsAt (never when 0), as it would while
    // the launch waits.
    RecordingLauncher* Opener = nullptr;
    int OpenerEndsAt = 0;
    int OpenerExit = 0;
    QString OpenerErrors;
    // The windows the launch noted as standing over the projector.
    LaunchedWindowList Launched;

    // The program is asked to end (a signal's handler notes it) after the
    // first pause logged so.
    QString EndAfter;
    void Sleep(int ms) override {
        log << QStringLiteral("Sleep %1").arg(ms);
        if (!EndAfter.isEmpty() && log.back() == EndAfter)
            ProgramEnd::NoteFromSignal();
    }
    void DoEvents() override {}
    bool CanMoveWindows() override { return CanMove; }
    quint32 Foreground() override {
        ++Polls;
        if (Opener && Polls == OpenerEndsAt)
            Opener->openers.back()(OpenerExit, OpenerErrors);
        if (ForegroundAt && Polls >= ForegroundAt)
            return Started;
        return AnotherAt && Polls >= AnotherAt ? Another : Owner;
    }
    std::vector<quint32> Shown() override { return {}; }
    bool BelongsTo(quint32 id, const Launch&) override { return id == Started; }
    void ShowNormal(quint32 id) override { log << QStringLiteral("normal %1").arg(id); }
    void Move(quint32 id, const QRect& r) override {
        log << QStringLiteral("move %1 %2,%3 %4x%5")
                   .arg(id)
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height());
    }
    void ShowMaximised(quint32 id) override { log << QStringLiteral("maximise %1").arg(id); }

    // Where the window stands at each look, the last repeated; none: cannot
    // be read.
    QList<std::optional<Placement>> Places;
    int Looks = 0;
    std::optional<Placement> PlacementOf(quint32) override {
        if (Places.isEmpty())
            return std::nullopt;
        return Places.value(std::min<qsizetype>(Looks++, Places.size() - 1));
    }
};

ProjectorLaunch::Projector OnMonitor(int monitor) {
    ProjectorLaunch::Projector p;
    p.InitializedSuccessfuly = true;
    p.ProjectorMonitorNumber = monitor;
    p.Place = QRect(1024, 10, 800, 600);
    return p;
}
} // namespace

class tst_ProjectorLaunch : public QObject {
    Q_OBJECT
private slots:
    void otherFile_data();
    void otherFile();
    void presentation_data();
    void presentation();
    void noMoveWithoutSecondMonitor_data();
    void noMoveWithoutSecondMonitor();
    void failedOpenIsReported();
    void desktopThatCannotMoveSaysSoOnce();
    void unheededMovesAreAskedAgain_data();
    void unheededMovesAreAskedAgain();
    void failingOpenerIsToldOnce_data();
    void failingOpenerIsToldOnce();
    void openerWatchedWithoutMove_data();
    void openerWatchedWithoutMove();
    void endInAWaitLeavesTheLaunch_data();
    void endInAWaitLeavesTheLaunch();
};

// The window that comes forward at poll k is moved to the projector's
// corner and maximised after the fixed pauses; one seen at the last poll, or
// none, is left alone and the operator told, lest the projector stay empty
// without a word.
// Another program's window that comes forward meanwhile is never taken for
// the started program's.
void tst_ProjectorLaunch::otherFile_data() {
    QTest::addColumn<int>("foregroundAt");
    QTest::addColumn<int>("anotherAt");
    QTest::addColumn<int>("polls");
    QTest::addColumn<bool>("moved");
    QTest::newRow("first poll") << 1 << 0 << 1 << true;
    QTest::newRow("poll 7") << 7 << 0 << 7 << true;
    QTest::newRow("poll before the last") << 49 << 0 << 49 << true;
    QTest::newRow("last poll") << 50 << 0 << 50 << false;
    QTest::newRow("never") << 0 << 0 << 50 << false;
    QTest::newRow("another program's window first") << 9 << 2 << 9 << true;
    QTest::newRow("another program's window only") << 0 << 1 << 50 << false;
}

void tst_ProjectorLaunch::otherFile() {
    QFETCH(int, foregroundAt);
    QFETCH(int, anotherAt);
    QFETCH(int, polls);
    QFETCH(bool, moved);
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    Desk desk;
    desk.ForegroundAt = foregroundAt;
    desk.AnotherAt = anotherAt;
    if (!moved)
        prompter.AnswerMsgBox(vbOK);
    ProjectorLaunch(launcher, desk, desk, desk.Launched)
        .LaunchOtherProjDisplay(QStringLiteral("/d/film.avi"), Owner, OnMonitor(2));
    QCOMPARE(launcher.opened, QStringList{"/d/film.avi"});
    QCOMPARE(desk.Polls, polls);
    QStringList expected;
    for (int i = 0; i < polls; ++i)
        expected << QStringLiteral("Sleep 200");
    if (moved)
        expected << QStringList{"Sleep 1500", "normal 99",  "Sleep 200", "move 99 1024,10 500x500",
                                "Sleep 200",  "maximise 99"};
    QCOMPARE(desk.log, expected);
    QCOMPARE(desk.Launched.Noted(), moved ? std::vector<quint32>{99} : std::vector<quint32>{});
    QCOMPARE(prompter.Titles(), moved ? QStringList() : QStringList{"Window not moved!"});
    if (!moved)
        QCOMPARE(prompter.Questions()[0].text,
                 QStringLiteral("No window of film.avi came to the front within 10 seconds, so "
                                "it was not moved onto the projector's monitor.\r\nIf its "
                                "program opens it later, move its window there yourself; if "
                                "nothing opens, open the file from the file manager to see what "
                                "is wrong."));
}

// A presentation waits for the presentation program before it opens, and
// three seconds more before it looks for the window, which takes the
// projector window's place.
void tst_ProjectorLaunch::presentation_data() {
    QTest::addColumn<int>("foregroundAt");
    QTest::addColumn<QStringList>("steps");
    const QStringList before{"Sleep 2000", "Sleep 3000"};
    QTest::newRow("poll 3") << 3
                            << before + QStringList{"normal 99", "Sleep 50",
                                                    "move 99 1024,10 800x600", "Sleep 50",
                                                    "maximise 99"};
    QTest::newRow("poll 499") << 499
                              << before + QStringList{"normal 99", "Sleep 50",
                                                      "move 99 1024,10 800x600", "Sleep 50",
                                                      "maximise 99"};
    QTest::newRow("last poll") << 500 << before;
}

void tst_ProjectorLaunch::presentation() {
    QFETCH(int, foregroundAt);
    QFETCH(QStringList, steps);
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    Desk desk;
    desk.ForegroundAt = foregroundAt;
    const bool moved = foregroundAt < ProjectorLaunch::PresentationPolls;
    if (!moved)
        prompter.AnswerMsgBox(vbOK);
    ProjectorLaunch(launcher, desk, desk, desk.Launched)
        .LaunchPPTProjDisplay(QStringLiteral("/d/talk.ppt"), QStringLiteral("Open"), Owner,
                              OnMonitor(3), {});
    QCOMPARE(launcher.opened, QStringList{"/d/talk.ppt"});
    QCOMPARE(desk.Polls, foregroundAt);
    QStringList polls;
    for (int i = 0; i < foregroundAt; ++i)
        polls << QStringLiteral("Sleep 20");
    steps = steps.mid(0, 2) + polls + steps.mid(2);
    QCOMPARE(desk.log, steps);
    QCOMPARE(prompter.Titles(), moved ? QStringList() : QStringList{"Window not moved!"});
}

// Without the projector on a monitor of its own the file opens where the
// desktop puts it, with no polling; a presentation still waits before.
void tst_ProjectorLaunch::noMoveWithoutSecondMonitor_data() {
    QTest::addColumn<bool>("ready");
    QTest::addColumn<int>("monitor");
    QTest::addColumn<bool>("presentation");
    QTest::newRow("other file, monitor 1") << true << 1 << false;
    QTest::newRow("other file, projector not set up") << false << 2 << false;
    QTest::newRow("presentation, monitor 1") << true << 1 << true;
    QTest::newRow("presentation, projector not set up") << false << 2 << true;
}

void tst_ProjectorLaunch::noMoveWithoutSecondMonitor() {
    QFETCH(bool, ready);
    QFETCH(int, monitor);
    QFETCH(bool, presentation);
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    Desk desk;
    desk.ForegroundAt = 1;
    ProjectorLaunch::Projector projector = OnMonitor(monitor);
    projector.InitializedSuccessfuly = ready;
    ProjectorLaunch launch(launcher, desk, desk, desk.Launched);
    if (presentation)
        launch.LaunchPPTProjDisplay(QStringLiteral("/d/t.ppt"), QStringLiteral("open"), Owner,
                                    projector, {});
    else
        launch.LaunchOtherProjDisplay(QStringLiteral("/d/t.txt"), Owner, projector);
    QCOMPARE(launcher.opened.size(), 1);
    QCOMPARE(desk.Polls, 0);
    QCOMPARE(desk.log, presentation ? QStringList{"Sleep 2000"} : QStringList{});
}

void tst_ProjectorLaunch::failedOpenIsReported() {
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    launcher.works = false;
    Desk desk;
    desk.ForegroundAt = 1;
    prompter.AnswerMsgBox(vbOK);
    ProjectorLaunch(launcher, desk, desk, desk.Launched)
        .LaunchOtherProjDisplay(QStringLiteral("/d/odd file.xyz"), Owner, OnMonitor(2));
    QCOMPARE(prompter.Questions().size(), size_t(1));
    QCOMPARE(prompter.Questions()[0].title, QStringLiteral("Error!"));
    QCOMPARE(prompter.Questions()[0].text,
             QStringLiteral("An error occurred trying to launch odd file.xyz ."));
    QCOMPARE(prompter.Questions()[0].style, int(vbExclamation));
    QCOMPARE(desk.Polls, 0);
    QCOMPARE(desk.log, QStringList());
}

// Under Wayland or without a window manager the program stays where it
// opened; the first launch of the run says why, the next ones do not.
void tst_ProjectorLaunch::desktopThatCannotMoveSaysSoOnce() {
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    Desk desk;
    desk.CanMove = false;
    desk.ForegroundAt = 1;
    prompter.AnswerMsgBox(vbOK);
    ProjectorLaunch launch(launcher, desk, desk, desk.Launched);
    launch.LaunchOtherProjDisplay(QStringLiteral("/d/a.avi"), Owner, OnMonitor(2));
    launch.LaunchOtherProjDisplay(QStringLiteral("/d/b.avi"), Owner, OnMonitor(2));
    QCOMPARE(launcher.opened, (QStringList{"/d/a.avi", "/d/b.avi"}));
    QCOMPARE(prompter.Questions().size(), size_t(1));
    QVERIFY(prompter.Questions()[0].text.contains(QStringLiteral("projector's monitor")));
    QCOMPARE(desk.Polls, 0);
    QCOMPARE(desk.log, QStringList());
}

// The window manager may leave the window where it was or unmaximised: the
// launch looks, asks again what is missing, and names the window to the
// operator when the manager never acts.
void tst_ProjectorLaunch::unheededMovesAreAskedAgain_data() {
    using P = ForegroundWindows::Placement;
    const P placed{QRect(1030, 30, 790, 570), true, QStringLiteral("talk - Impress")};
    const P stayed{QRect(100, 100, 500, 500), false, QStringLiteral("talk - Impress")};
    const P unmaximised{QRect(1024, 10, 500, 500), false, QStringLiteral("talk - Impress")};
    QTest::addColumn<QList<std::optional<P>>>("places");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("told");
    const QStringList again{"Sleep 400", "normal 99",  "Sleep 200", "move 99 1024,10 500x500",
                            "Sleep 200", "maximise 99"};
    QTest::newRow("done at once") << QList<std::optional<P>>{placed, placed}
                                  << QStringList{"Sleep 400"} << false;
    QTest::newRow("moved at the second asking") << QList<std::optional<P>>{stayed, stayed, placed}
                                                << again + QStringList{"Sleep 400"} << false;
    QTest::newRow("only the maximise again")
        << QList<std::optional<P>>{unmaximised, unmaximised, placed}
        << QStringList{"Sleep 400", "maximise 99", "Sleep 400"} << false;
    QTest::newRow("never") << QList<std::optional<P>>{stayed}
                           << again + again + again + again + QStringList{"Sleep 400"} << true;
    QTest::newRow("closed meanwhile")
        << QList<std::optional<P>>{stayed, std::nullopt} << QStringList{"Sleep 400"} << false;
}

void tst_ProjectorLaunch::unheededMovesAreAskedAgain() {
    using P = ForegroundWindows::Placement;
    QFETCH(QList<std::optional<P>>, places);
    QFETCH(QStringList, after);
    QFETCH(bool, told);
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    Desk desk;
    desk.ForegroundAt = 1;
    desk.Places = places;
    if (told)
        prompter.AnswerMsgBox(vbOK);
    ProjectorLaunch(launcher, desk, desk, desk.Launched)
        .LaunchOtherProjDisplay(QStringLiteral("/d/talk.odp"), Owner, OnMonitor(2));
    const QStringList first{
        "Sleep 200", "Sleep 1500", "normal 99", "Sleep 200", "move 99 1024,10 500x500",
        "Sleep 200", "maximise 99"};
    QCOMPARE(desk.log, first + after);
    QCOMPARE(prompter.Questions().size(), size_t(told ? 1 : 0));
    if (told) {
        QCOMPARE(prompter.Questions()[0].title, QStringLiteral("Window not moved!"));
        QCOMPARE(prompter.Questions()[0].text,
                 QStringLiteral("The window manager did not move \"talk - Impress\" onto the "
                                "projector's monitor."));
    }
}

// The opener that gives up while the launch waits for the window (a player
// refusing to run as root, say) ends the wait at once with one message that
// names the file and the opener's reason; an opener that ended well leaves
// the wait to the window, and one that fails after the window came is the
// program's own affair.
void tst_ProjectorLaunch::failingOpenerIsToldOnce_data() {
    QTest::addColumn<bool>("presentation");
    QTest::addColumn<int>("endsAt");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<int>("windowAt");
    QTest::addColumn<QString>("told");
    const QString root = QStringLiteral("VLC is not supposed to be run as root. Sorry.\n"
                                        "If you need to use real-time priorities and/or "
                                        "privileged TCP ports\nyou can use vlc-wrapper.\n");
    QTest::newRow("refused at the first poll")
        << false << 1 << 1 << root << 0
        << "An error occurred trying to launch clip.mp4 .\r\nIts program ended with this error: "
           "you can use vlc-wrapper.";
    QTest::newRow("refused late in the wait")
        << false << 40 << 4 << root << 0 << "you can use vlc-wrapper.";
    QTest::newRow("no program for the file")
        << false << 2 << 3 << "xdg-open: no method available for opening '/d/clip.mp4'\n"
        << 0 << "No program on this desktop is set up to open this kind of file.";
    QTest::newRow("stray lines passed over")
        << false << 1 << 4
        << "player: cannot open display\ngrep: /usr/share/applications//: Is a directory\n"
        << 0 << "Its program ended with this error: player: cannot open display";
    QTest::newRow("nothing said") << false << 1 << 4 << QString() << 0
                                  << "Its program ended with error code 4.";
    QTest::newRow("crashed") << false << 1 << -1 << QString() << 0
                             << "Its program stopped unexpectedly.";
    QTest::newRow("presentation refused")
        << true << 3 << 1 << root << 0 << "you can use vlc-wrapper.";
    QTest::newRow("ended well, window later") << false << 2 << 0 << QString() << 5 << QString();
    QTest::newRow("failed after the window came") << false << 6 << 1 << root << 5 << QString();
}

void tst_ProjectorLaunch::failingOpenerIsToldOnce() {
    QFETCH(bool, presentation);
    QFETCH(int, endsAt);
    QFETCH(int, exitCode);
    QFETCH(QString, errors);
    QFETCH(int, windowAt);
    QFETCH(QString, told);
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    Desk desk;
    desk.ForegroundAt = windowAt;
    desk.Opener = &launcher;
    desk.OpenerEndsAt = endsAt;
    desk.OpenerExit = exitCode;
    desk.OpenerErrors = errors;
    if (!told.isEmpty())
        prompter.AnswerMsgBox(vbOK);
    ProjectorLaunch launch(launcher, desk, desk, desk.Launched);
    const QString path =
        presentation ? QStringLiteral("/d/clip.odp") : QStringLiteral("/d/clip.mp4");
    if (presentation)
        launch.LaunchPPTProjDisplay(path, QStringLiteral("Open"), Owner, OnMonitor(2), {});
    else
        launch.LaunchOtherProjDisplay(path, Owner, OnMonitor(2));
    // An end after the launch is over says nothing either.
    launcher.openers.back()(1, QStringLiteral("closed with an error"));
    // The message is a step of its own, told at the program's next turn.
    QCoreApplication::sendPostedEvents();
    // What the failed start left running was ended, once.
    QCOMPARE(*launcher.stops, told.isEmpty() ? 0 : 1);
    if (told.isEmpty()) {
        QCOMPARE(prompter.Titles(), QStringList());
        QVERIFY(desk.log.contains(QStringLiteral("maximise 99")));
        return;
    }
    QCOMPARE(prompter.Titles(), QStringList{"Error!"});
    const QString text = prompter.Questions()[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("An error occurred trying to launch ") +
                             QFileInfo(path).fileName() + QStringLiteral(" .\r\n")),
             qPrintable(text));
    QVERIFY2(text.contains(told), qPrintable(text));
    QCOMPARE(prompter.Questions()[0].style, int(vbExclamation));
    // The wait ended there: no more polls, no moves.
    QCOMPARE(desk.Polls, endsAt);
    QVERIFY(!desk.log.join(' ').contains(QStringLiteral("move")));
}

// Where nothing is moved (the projector on the first monitor, or not set
// up) the opener is still watched for as long as a move would have waited;
// an end after that is not the launch's.
void tst_ProjectorLaunch::openerWatchedWithoutMove_data() {
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("presentation");
    QTest::addColumn<int>("endsAfterMs");
    QTest::addColumn<bool>("told");
    QTest::newRow("at once") << true << false << 0 << true;
    QTest::newRow("late in the wait") << true << false << 9999 << true;
    QTest::newRow("after the wait") << true << false << 10000 << false;
    QTest::newRow("projector not set up") << false << false << 3000 << true;
    QTest::newRow("presentation in the wait") << true << true << 5000 << true;
    QTest::newRow("presentation after the wait") << true << true << 10000 << false;
}

void tst_ProjectorLaunch::openerWatchedWithoutMove() {
    QFETCH(bool, ready);
    QFETCH(bool, presentation);
    QFETCH(int, endsAfterMs);
    QFETCH(bool, told);
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    StepClock clock;
    Desk desk;
    ProjectorLaunch::Projector projector = OnMonitor(1);
    projector.InitializedSuccessfuly = ready;
    ProjectorLaunch launch(launcher, desk, desk, desk.Launched);
    if (presentation)
        launch.LaunchPPTProjDisplay(QStringLiteral("/d/clip.odp"), QStringLiteral("Open"), Owner,
                                    projector, {});
    else
        launch.LaunchOtherProjDisplay(QStringLiteral("/d/clip.mp4"), Owner, projector);
    QCOMPARE(desk.Polls, 0);
    if (told)
        prompter.AnswerMsgBox(vbOK);
    clock.ms += endsAfterMs;
    launcher.openers.back()(1, QStringLiteral("clip: no such codec"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(prompter.Titles(), told ? QStringList{"Error!"} : QStringList());
    QCOMPARE(*launcher.stops, told ? 1 : 0);
    if (told)
        QVERIFY(prompter.Questions().back().text.contains(
            QStringLiteral("Its program ended with this error: clip: no such codec")));
}

void tst_ProjectorLaunch::endInAWaitLeavesTheLaunch_data() {
    QTest::addColumn<bool>("presentation");
    QTest::addColumn<int>("foregroundAt");
    QTest::addColumn<QString>("endAfter");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("log");
    const QStringList film{"/d/film.avi"};
    QTest::newRow("the window wait")
        << false << 0 << "Sleep 200" << film << QStringList{"Sleep 200"};
    QTest::newRow("the pause before a presentation")
        << true << 0 << "Sleep 2000" << QStringList() << QStringList{"Sleep 2000"};
    QTest::newRow("the look at the moved window")
        << false << 1 << "Sleep 400" << film
        << QStringList{
               "Sleep 200", "Sleep 1500",  "normal 99", "Sleep 200", "move 99 1024,10 500x500",
               "Sleep 200", "maximise 99", "Sleep 400"};
}

// The program asked to end while a launch waits: the launch stops where it
// stands, starts nothing more, moves nothing more and tells nothing, so that
// the program's end follows once it has returned.
void tst_ProjectorLaunch::endInAWaitLeavesTheLaunch() {
    QFETCH(bool, presentation);
    QFETCH(int, foregroundAt);
    QFETCH(QString, endAfter);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, log);
    const struct Cleared {
        ~Cleared() { ProgramEnd::Clear(); }
    } cleared;
    ScriptedPrompter prompter;
    RecordingLauncher launcher;
    Desk desk;
    desk.ForegroundAt = foregroundAt;
    desk.EndAfter = endAfter;
    // Off the projector at every look.
    desk.Places = {ForegroundWindows::Placement{QRect(0, 0, 500, 500), false, QString()}};
    ProjectorLaunch launch(launcher, desk, desk, desk.Launched);
    const QString path = presentation ? QStringLiteral("/d/deck.odp") : opened.value(0);
    if (presentation)
        launch.LaunchPPTProjDisplay(path, QStringLiteral("Show"), Owner, OnMonitor(2), {});
    else
        launch.LaunchOtherProjDisplay(path, Owner, OnMonitor(2));
    QCOMPARE(launcher.opened + launcher.started, opened);
    QCOMPARE(desk.log, log);
    QCOMPARE(prompter.Titles(), QStringList());
}

QTEST_MAIN(tst_ProjectorLaunch)
#include "tst_projectorlaunch.moc"
