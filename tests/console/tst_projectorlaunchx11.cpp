#include "console/ProjectorLaunch.h"
#include "core/LaunchWatch.h"
#include "core/LaunchedWindowList.h"
#include "core/QueuedFileLaunch.h"
#include "platform/ForegroundWindows.h"
#include "platform/Launcher.h"
#include "platform/Services.h"
#include "platform/X11WindowList.h"
#include "tests/console/ShowConsole.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ProgramOnPath.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

// A launch onto the projector monitor under openbox on a private X server of
// two monitors: the started program's window must end maximised on the
// right-hand monitor, the window manager asked again where it let a request
// go. Several launches a run, since openbox lets one go only now and then.
namespace {
XvfbServer* server = nullptr;
QString serverError;

// "Opens" a file by showing a window of another program titled after it:
// ImageMagick's display, quick to start and a plain X client.
class WindowLauncher : public Launcher {
public:
    ~WindowLauncher() override {
        for (auto& process : started) {
            process->kill();
            process->waitForFinished(EventTimeoutMs);
        }
    }
    Stop OpenFileWatched(const QString& path, Ended) override {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral("display"),
                       {QStringLiteral("-title"), path, QStringLiteral("-size"),
                        QStringLiteral("400x300"), QStringLiteral("xc:white")});
        if (!process->waitForStarted(EventTimeoutMs))
            return {};
        started.push_back(std::move(process));
        return [] {};
    }
    std::vector<std::unique_ptr<QProcess>> started;
};

std::optional<X11WindowList::Window> WindowTitled(const QString& title) {
    for (const X11WindowList::Window& w : X11WindowList::TopLevelWindows())
        if (w.title == title)
            return w;
    return std::nullopt;
}
// A video and a stand-in for the desktop's opener that finds no program
// for it and hangs, with a child of its own (its number in pid).
struct HungOpener {
    QTemporaryDir folder;
    QString clip = folder.filePath(QStringLiteral("clip.mp4"));
    QString pid = folder.filePath(QStringLiteral("pid"));
    ProgramOnPath opener{QStringLiteral("xdg-open"),
                         QStringLiteral("sleep 600 & echo $! > '%1'; wait").arg(pid)};
    bool IsReady() const { return opener.IsReady() && QFile(clip).open(QIODevice::WriteOnly); }
};

// The projector window on the right-hand monitor.
ProjectorLaunch::Projector OnTheRight() {
    ProjectorLaunch::Projector projector;
    projector.InitializedSuccessfuly = true;
    projector.ProjectorMonitorNumber = 2;
    projector.Place = QRect(1280, 0, 1920, 1080);
    return projector;
}

} // namespace

class tst_ProjectorLaunchX11 : public QObject {
    Q_OBJECT
private slots:
    void launchedWindowsEndOnTheProjectorMonitor();
    void openerThatFailsIsToldWithinTheWait();
    void queuedProgramsRunOnTheProjectorMonitor_data();
    void queuedProgramsRunOnTheProjectorMonitor();
    void failedOpenerLeavesNothingRunning();
    void hungOpenerIsEndedAndTold_data();
    void hungOpenerIsEndedAndTold();
    void openersStillWatchedEndWithTheProgram();
    void anotherProgramsWindowIsNotTaken();
};

void tst_ProjectorLaunchX11::launchedWindowsEndOnTheProjectorMonitor() {
    if (!server)
        QFAIL(qPrintable(serverError));
    ScriptedPrompter prompter;
    WindowLauncher launcher;
    ForegroundWindows windows;
    LaunchedWindowList noted;
    QVERIFY(windows.CanMoveWindows());
    QWidget console;
    ShowConsole(console);
    const ProjectorLaunch::Projector projector = OnTheRight();
    ProjectorLaunch launch(launcher, Services::pacer(), windows, noted);
    for (int n = 1; n <= 4; ++n) {
        console.activateWindow();
        console.raise();
        QTRY_COMPARE_WITH_TIMEOUT(X11WindowList::ActiveWindow(), quint32(console.winId()),
                                  EventTimeoutMs);
        const QString title = QStringLiteral("Launched %1").arg(n);
        launch.LaunchOtherProjDisplay(title, quint32(console.winId()), projector);
        const std::optional<X11WindowList::Window> window = WindowTitled(title);
        QVERIFY2(window, qPrintable(title));
        const std::optional<X11WindowList::Placement> placed =
            X11WindowList::PlacementOf(window->id);
        QVERIFY(placed);
        QVERIFY2(projector.Place.contains(placed->Area.center()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                .arg(title)
                                .arg(placed->Area.x())
                                .arg(placed->Area.y())
                                .arg(placed->Area.width())
                                .arg(placed->Area.height())));
        QVERIFY2(placed->Maximised, qPrintable(title));
        // Maximised on that monitor: it fills most of it.
        QVERIFY(placed->Area.width() > 1600 && placed->Area.height() > 900);
    }
    // Nothing needed saying to the operator.
    QVERIFY(prompter.Questions().empty());
}

// The desktop's opener starts the file's program, which refuses and ends at
// once, its reason on the error output only: the failure ends the launch's
// wait for the window (it is no "Window not moved!"), and the operator hears
// it as a step of its own once the launch has returned. No timer of the
// console fires inside the wait, where it could start a step of its own: it
// fires once the launch is over.
void tst_ProjectorLaunchX11::openerThatFailsIsToldWithinTheWait() {
    if (!server)
        QFAIL(qPrintable(serverError));
    QTemporaryDir folder;
    const QString clip = folder.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(QFile(clip).open(QIODevice::WriteOnly));
    ProgramOnPath opener(QStringLiteral("xdg-open"),
                         QStringLiteral("echo 'VLC is not supposed to be run as root. Sorry.' >&2; "
                                        "exit 4"));
    QVERIFY(opener.IsReady());
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    ForegroundWindows windows;
    LaunchedWindowList noted;
    QVERIFY(windows.CanMoveWindows());
    QWidget console;
    ShowConsole(console);
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
    ticking.start(50);
    Launcher launcher;
    ProjectorLaunch(launcher, Services::pacer(), windows, noted)
        .LaunchOtherProjDisplay(clip, quint32(console.winId()), OnTheRight());
    opener.RestorePath();
    QVERIFY(opener.Ran());
    QCOMPARE(ticks, 0);
    // Told as a step of its own, once the launch has returned.
    QTRY_COMPARE_WITH_TIMEOUT(prompter.Titles(), QStringList{QStringLiteral("Error!")},
                              EventTimeoutMs);
    const QString text = prompter.Questions()[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("An error occurred trying to launch clip.mp4 .\r\n"
                                            "Its program ended with this error: VLC is not "
                                            "supposed to be run as root. Sorry.")),
             qPrintable(text));
    QTRY_VERIFY_WITH_TIMEOUT(ticks > 0, EventTimeoutMs);
}

// A script, and a desktop entry starting it, run themselves on the real
// launcher as a queue item for the projector's display does (the opener
// would hand them to no program): the script writes its line, and its
// window ends on the projector's monitor.
void tst_ProjectorLaunchX11::queuedProgramsRunOnTheProjectorMonitor_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("presentation");
    QTest::newRow("script") << "hello.sh" << false;
    QTest::newRow("script as a presentation") << "hello.sh" << true;
    QTest::newRow("desktop entry") << "Hello.desktop" << false;
    QTest::newRow("desktop entry as a presentation") << "Hello.desktop" << true;
}

void tst_ProjectorLaunchX11::queuedProgramsRunOnTheProjectorMonitor() {
    QFETCH(QString, file);
    QFETCH(bool, presentation);
    if (!server)
        QFAIL(qPrintable(serverError));
    QTemporaryDir folder;
    const QString title = QStringLiteral("Hello from %1").arg(QTest::currentDataTag());
    const QString lines = folder.filePath(QStringLiteral("lines.txt"));
    const QString pid = folder.filePath(QStringLiteral("pid"));
    const QString script = folder.filePath(QStringLiteral("hello.sh"));
    {
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\necho hello >> '%1'\necho $$ > '%2'\n"
                               "exec display -title '%3' -size 400x300 xc:white\n")
                    .arg(lines, pid, title)
                    .toUtf8());
        f.close();
        QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
    }
    {
        QFile f(folder.filePath(QStringLiteral("Hello.desktop")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Hello\nExec=%1\n")
                    .arg(script)
                    .toUtf8());
    }
    const auto stop = qScopeGuard([&pid] {
        if (const QString id = ProcessIdIn(pid); !id.isEmpty())
            QProcess::execute(QStringLiteral("kill"), {id});
    });
    ScriptedPrompter prompter;
    ForegroundWindows windows;
    LaunchedWindowList noted;
    QWidget console;
    ShowConsole(console);
    Launcher launcher;
    ProjectorLaunch launch(launcher, Services::pacer(), windows, noted);
    const QString path = folder.filePath(file);
    if (presentation)
        launch.LaunchPPTProjDisplay(path, QStringLiteral("Open"), quint32(console.winId()),
                                    OnTheRight(), {});
    else
        launch.LaunchOtherProjDisplay(path, quint32(console.winId()), OnTheRight());
    QVERIFY2(prompter.Questions().empty(), qPrintable(prompter.Titles().join(' ')));
    QFile written(lines);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("hello\n"));
    const std::optional<X11WindowList::Window> window = WindowTitled(title);
    QVERIFY(window);
    const std::optional<X11WindowList::Placement> placed = X11WindowList::PlacementOf(window->id);
    QVERIFY(placed);
    QVERIFY(OnTheRight().Place.contains(placed->Area.center()));
}

// The desktop's opener finds no program for the file and gives up, leaving
// a fallback of its own running (a browser with no terminal to show in):
// once the operator is told, nothing the launch started runs on.
void tst_ProjectorLaunchX11::failedOpenerLeavesNothingRunning() {
    if (!server)
        QFAIL(qPrintable(serverError));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("notes.xyz"));
    QVERIFY(QFile(file).open(QIODevice::WriteOnly));
    const QString pid = folder.filePath(QStringLiteral("pid"));
    ProgramOnPath opener(
        QStringLiteral("xdg-open"),
        QStringLiteral("sleep 600 & echo $! > '%1'; "
                       "echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3")
            .arg(pid));
    QVERIFY(opener.IsReady());
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    ForegroundWindows windows;
    LaunchedWindowList noted;
    QWidget console;
    ShowConsole(console);
    Launcher launcher;
    ProjectorLaunch(launcher, Services::pacer(), windows, noted)
        .LaunchOtherProjDisplay(file, quint32(console.winId()), OnTheRight());
    opener.RestorePath();
    // Told as a step of its own, once the launch has returned.
    QTRY_COMPARE_WITH_TIMEOUT(prompter.Titles(), QStringList{QStringLiteral("Error!")},
                              EventTimeoutMs);
    QVERIFY(prompter.Questions()[0].text.contains(
        QStringLiteral("No program on this desktop is set up to open this kind of file.")));
    const QString left = ProcessIdIn(pid);
    QVERIFY(!left.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessRunning(left), EventTimeoutMs);
}

// The desktop's opener runs on with no window of what it started (a video
// with no player, a browser waiting for a terminal): when the watch is over
// it is ended with what it started, and the operator told in words, on
// either monitor.
void tst_ProjectorLaunchX11::hungOpenerIsEndedAndTold_data() {
    QTest::addColumn<bool>("onProjector");
    QTest::newRow("primary display") << false;
    QTest::newRow("projector's display") << true;
}

void tst_ProjectorLaunchX11::hungOpenerIsEndedAndTold() {
    QFETCH(bool, onProjector);
    if (!server)
        QFAIL(qPrintable(serverError));
    HungOpener hung;
    QVERIFY(hung.IsReady());
    const QString& clip = hung.clip;
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    ForegroundWindows windows;
    LaunchedWindowList noted;
    QWidget console;
    ShowConsole(console);
    if (onProjector) {
        Launcher launcher;
        ProjectorLaunch(launcher, Services::pacer(), windows, noted)
            .LaunchOtherProjDisplay(clip, quint32(console.winId()), OnTheRight());
    } else {
        QCOMPARE(QueuedFileLaunch::Open(clip), QueuedFileLaunch::Result::Started);
        QVERIFY(prompter.Titles().isEmpty());
    }
    hung.opener.RestorePath();
    QTRY_COMPARE_WITH_TIMEOUT(prompter.Titles(), QStringList{QStringLiteral("Error!")},
                              LaunchWatch::WatchMs + EventTimeoutMs);
    QCOMPARE(prompter.Questions()[0].text, LaunchWatch::HungText(clip));
    QVERIFY(prompter.Questions()[0].text.contains(QStringLiteral("showed no window within 10")));
    const QString left = ProcessIdIn(hung.pid);
    QVERIFY(!left.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessRunning(left), EventTimeoutMs);
}

// What a launch started and still watches goes when the program ends.
void tst_ProjectorLaunchX11::openersStillWatchedEndWithTheProgram() {
    HungOpener hung;
    QVERIFY(hung.IsReady());
    const QString& clip = hung.clip;
    ScriptedPrompter prompter;
    QCOMPARE(QueuedFileLaunch::Open(clip), QueuedFileLaunch::Result::Started);
    hung.opener.RestorePath();
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessIdIn(hung.pid).isEmpty(), EventTimeoutMs);
    LaunchWatch::EndAllOpen();
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessRunning(ProcessIdIn(hung.pid)), EventTimeoutMs);
    QVERIFY(prompter.Titles().isEmpty());
}

// Another program's window comes to the front while the launch waits for
// the started program's: that one is moved, the other left where it is.
void tst_ProjectorLaunchX11::anotherProgramsWindowIsNotTaken() {
    if (!server)
        QFAIL(qPrintable(serverError));
    QTemporaryDir folder;
    const QString go = folder.filePath(QStringLiteral("go"));
    const QString pid = folder.filePath(QStringLiteral("pid"));
    const QString script = folder.filePath(QStringLiteral("slow.sh"));
    {
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\necho $$ > '%1'\n"
                               "while [ ! -e '%2' ]; do sleep 0.05; done\n"
                               "exec display -title Launched -size 400x300 xc:white\n")
                    .arg(pid, go)
                    .toUtf8());
        f.close();
        QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
    }
    QProcess other;
    const auto stop = qScopeGuard([&] {
        other.kill();
        other.waitForFinished(EventTimeoutMs);
        const QString id = ProcessIdIn(pid);
        if (id.isEmpty())
            return;
        QProcess::execute(QStringLiteral("kill"), {id});
        // Gone once the launcher has taken its end, and with it what the
        // launcher kept of it.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/") + id), EventTimeoutMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    other.start(QStringLiteral("display"),
                {QStringLiteral("-title"), QStringLiteral("Other"), QStringLiteral("-size"),
                 QStringLiteral("300x200"), QStringLiteral("xc:gray")});
    QTRY_VERIFY_WITH_TIMEOUT(WindowTitled(QStringLiteral("Other")), EventTimeoutMs);
    const quint32 otherWindow = WindowTitled(QStringLiteral("Other"))->id;
    // While the launch waits: the other program's window comes to the front
    // first, the started program's only once it is there. No timer of this
    // process fires inside the launch's wait, so another thread plays that
    // other program's part.
    std::atomic<bool> launchOver{false};
    std::thread meanwhile([&] {
        while (!launchOver) {
            if (X11WindowList::ActiveWindow() != otherWindow) {
                X11WindowList::Activate(otherWindow);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                continue;
            }
            QFile(go).open(QIODevice::WriteOnly);
            return;
        }
    });
    ScriptedPrompter prompter;
    ForegroundWindows windows;
    LaunchedWindowList noted;
    QWidget console;
    ShowConsole(console);
    Launcher launcher;
    ProjectorLaunch(launcher, Services::pacer(), windows, noted)
        .LaunchOtherProjDisplay(script, quint32(console.winId()), OnTheRight());
    launchOver = true;
    meanwhile.join();
    QVERIFY2(prompter.Questions().empty(), qPrintable(prompter.Titles().join(' ')));
    QVERIFY(QFileInfo::exists(go));
    const std::optional<X11WindowList::Window> launched = WindowTitled(QStringLiteral("Launched"));
    const std::optional<X11WindowList::Window> another = WindowTitled(QStringLiteral("Other"));
    QVERIFY(launched && another);
    const std::optional<X11WindowList::Placement> moved = X11WindowList::PlacementOf(launched->id);
    const std::optional<X11WindowList::Placement> left = X11WindowList::PlacementOf(another->id);
    QVERIFY(moved && left);
    QVERIFY(OnTheRight().Place.contains(moved->Area.center()));
    QVERIFY(!OnTheRight().Place.contains(left->Area.center()));
}

int main(int argc, char** argv) {
    XvfbServer x;
    WindowManager wm;
    if (StartDesktop(x, wm, QStringLiteral("3200x1080x24"), &serverError)) {
        if (x.SplitIntoTwoMonitors())
            server = &x;
        else
            serverError = QStringLiteral("The screen could not be split into two monitors.");
    }
    QApplication app(argc, argv);
    tst_ProjectorLaunchX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectorlaunchx11.moc"
