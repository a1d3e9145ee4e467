#include "console/ProjectorLaunch.h"
#include "platform/ForegroundWindows.h"
#include "platform/Launcher.h"
#include "platform/Services.h"
#include "platform/X11WindowList.h"
#include "tests/support/ProgramOnPath.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>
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
    bool OpenFileWatched(const QString& path, Ended) override {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral("display"),
                       {QStringLiteral("-title"), path, QStringLiteral("-size"),
                        QStringLiteral("400x300"), QStringLiteral("xc:white")});
        if (!process->waitForStarted(EventTimeoutMs))
            return false;
        started.push_back(std::move(process));
        return true;
    }
    std::vector<std::unique_ptr<QProcess>> started;
};

std::optional<X11WindowList::Window> WindowTitled(const QString& title) {
    for (const X11WindowList::Window& w : X11WindowList::TopLevelWindows())
        if (w.title == title)
            return w;
    return std::nullopt;
}
// The projector window on the right-hand monitor.
ProjectorLaunch::Projector OnTheRight() {
    ProjectorLaunch::Projector projector;
    projector.InitializedSuccessfuly = true;
    projector.ProjectorMonitorNumber = 2;
    projector.Place = QRect(1280, 0, 1920, 1080);
    return projector;
}

// The console on the left-hand monitor.
void ShowConsole(QWidget& console) {
    console.setWindowTitle(QStringLiteral("Console"));
    console.setGeometry(100, 100, 600, 400);
    console.show();
    QVERIFY(QTest::qWaitForWindowExposed(&console));
}
} // namespace

class tst_ProjectorLaunchX11 : public QObject {
    Q_OBJECT
private slots:
    void launchedWindowsEndOnTheProjectorMonitor();
    void openerThatFailsIsToldWithinTheWait();
};

void tst_ProjectorLaunchX11::launchedWindowsEndOnTheProjectorMonitor() {
    if (!server)
        QFAIL(qPrintable(serverError));
    ScriptedPrompter prompter;
    WindowLauncher launcher;
    ForegroundWindows windows;
    QVERIFY(windows.CanMoveWindows());
    QWidget console;
    ShowConsole(console);
    const ProjectorLaunch::Projector projector = OnTheRight();
    ProjectorLaunch launch(launcher, Services::pacer(), windows);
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
// once, its reason on the error output only: the operator hears it while the
// launch waits for the window (afterwards it would be "Window not moved!"),
// and the console's events run all the while.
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
    QVERIFY(windows.CanMoveWindows());
    QWidget console;
    ShowConsole(console);
    console.activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(X11WindowList::ActiveWindow(), quint32(console.winId()),
                              EventTimeoutMs);
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
    ticking.start(50);
    Launcher launcher;
    ProjectorLaunch(launcher, Services::pacer(), windows)
        .LaunchOtherProjDisplay(clip, quint32(console.winId()), OnTheRight());
    opener.RestorePath();
    QVERIFY(opener.Ran());
    QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Error!")});
    const QString text = prompter.Questions()[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("An error occurred trying to launch clip.mp4 .\r\n"
                                            "Its program ended with this error: VLC is not "
                                            "supposed to be run as root. Sorry.")),
             qPrintable(text));
    QVERIFY(ticks > 0);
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
