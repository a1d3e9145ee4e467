// A program launched onto the projector monitor under openbox, on a private X
// server of two monitors: what the operator projects next is what the
// audience sees, read from the projector monitor's own pixels, while the
// program runs on behind and the console keeps the keyboard.
#include "console/ProjectorLaunch.h"
#include "core/LaunchedWindowList.h"
#include "live/LiveOutput.h"
#include "platform/CompanionProcess.h"
#include "platform/ForegroundWindows.h"
#include "platform/Launcher.h"
#include "platform/RunningCompanions.h"
#include "platform/Services.h"
#include "platform/X11WindowList.h"
#include "projector/MonitorSource.h"
#include "projector/ProjectorScene.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/SceneObserver.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "tests/console/ShowConsole.h"
#include "tests/projector/FakeConsole.h"
#include "tests/projector/TextRequest.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

namespace {
XvfbServer* server = nullptr;
QString serverError;

// "Opens" a file by showing a window of another program titled after it
// (ImageMagick's display), as a queued script for the projector does.
class WindowLauncher : public Launcher {
public:
    ~WindowLauncher() override {
        if (process) {
            process->kill();
            process->waitForFinished(EventTimeoutMs);
        }
    }
    Stop OpenFileWatched(const QString& path, Ended) override {
        process = std::make_unique<QProcess>();
        process->start(QStringLiteral("display"),
                       {QStringLiteral("-title"), path, QStringLiteral("-size"),
                        QStringLiteral("400x300"), QStringLiteral("xc:white")});
        if (!process->waitForStarted(EventTimeoutMs))
            return {};
        return [] {};
    }
    std::unique_ptr<QProcess> process;
};

// A point of the projector monitor clear of the text, in the window's own
// pixels and on the desktop.
const QPoint Probe(40, 540);
const QPoint ProjectorCorner(1280, 0);

QColor SeenOnProjector() {
    const QPoint at = ProjectorCorner + Probe;
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), 1, 1)
        .toImage()
        .pixelColor(0, 0);
}

// The argument that makes this program the stand-in companion.
constexpr const char* ShowWindow = "--show-clip-window";

const ProjectionRequest Song =
    TextRequest(QStringLiteral("Holy, holy, holy!\r\nLord God Almighty!"));

// The projector on the second monitor showing a song, the console on the
// first with the keyboard, and a program launched over the projector.
struct ProgramOverProjector {
    ScriptedPrompter prompter;
    std::unique_ptr<clsOptions> options = TestOptions();
    FakeConsole engineConsole;
    LaunchedWindowList launched;
    std::unique_ptr<clsProjector> engine;
    QWidget console;
    WindowLauncher launcher;
    QColor program;

    // The projector showing the song, no program launched. False, the test
    // failed, when it did not come.
    bool ShowSong(bool transitions) {
        options->Set(&ProjectorLook::DefaultBackColor, 0x00FF00);
        options->Set(&ProjectorLook::ProjectorGradientType, QStringLiteral("None"));
        options->Misc.TransitionsEnabled = transitions;
        engine = ProjectorSettingsLink::Engine(*options);
        engine->SetConsole(&engineConsole);
        engine->SetLaunchedWindows(&launched);
        LiveOutput& live = LiveOutput::Of(*engine);
        live.PlaceOn(2);
        [&] {
            QVERIFY(engine->InitializedSuccessfuly());
            frmProjector& window = engine->Window();
            QVERIFY(QTest::qWaitForWindowExposed(&window, EventTimeoutMs));
            QCOMPARE(window.geometry().topLeft(), ProjectorCorner);
            QVERIFY(live.Show(Song, Transition()));
            QTRY_COMPARE_WITH_TIMEOUT(SeenOnProjector(), QColor(Qt::green), EventTimeoutMs);
        }();
        return !QTest::currentTestFailed();
    }

    // False, the test failed, when a part did not come.
    bool Set(bool transitions) {
        if (!ShowSong(transitions))
            return false;
        frmProjector& window = engine->Window();
        [&] {
            ShowConsole(console);
            if (QTest::currentTestFailed())
                return;

            // The program's window is moved over the projector window.
            ForegroundWindows windows;
            QVERIFY(windows.CanMoveWindows());
            ProjectorLaunch::Projector place;
            place.InitializedSuccessfuly = true;
            place.ProjectorMonitorNumber = 2;
            place.Place = window.geometry();
            ProjectorLaunch(launcher, Services::pacer(), windows, launched)
                .LaunchOtherProjDisplay(QStringLiteral("Program"), quint32(console.winId()), place);
            QVERIFY2(prompter.Questions().empty(), qPrintable(prompter.Titles().join(' ')));
            QTRY_VERIFY_WITH_TIMEOUT(SeenOnProjector() != QColor(Qt::green), EventTimeoutMs);
            program = SeenOnProjector();
            QVERIFY(ProgramAbove());
            console.activateWindow();
            QTRY_COMPARE_WITH_TIMEOUT(X11WindowList::ActiveWindow(), quint32(console.winId()),
                                      EventTimeoutMs);
        }();
        return !QTest::currentTestFailed();
    }
    bool ProgramAbove() {
        frmProjector& window = engine->Window();
        return X11WindowList::OtherProgramAbove(quint32(window.winId()), window.geometry());
    }
};

// Whether the program's window stood over the projector at each frame of a
// transition, as the frame was painted.
class FrameLooks : public SceneObserver {
public:
    explicit FrameLooks(ProgramOverProjector& desk) : m_desk(desk) {}
    void PictureChanged(const QRegion&, bool now) override {
        if (now)
            programAbove.push_back(m_desk.ProgramAbove());
    }
    void MiniViewChanged() override {}
    std::vector<bool> programAbove;

private:
    ProgramOverProjector& m_desk;
};
} // namespace

class tst_ProjectorOverProgramX11 : public QObject {
    Q_OBJECT
private slots:
    void init() {
        if (!server)
            QFAIL(qPrintable(serverError));
    }
    void whatIsProjectedComesOverTheProgram_data();
    void whatIsProjectedComesOverTheProgram();
    void aTransitionIsSeenFromItsStart();
    void aCompanionsWindowIsTheProgramsOwn();
};

void tst_ProjectorOverProgramX11::whatIsProjectedComesOverTheProgram_data() {
    QTest::addColumn<QString>("projected");
    for (const char* projected : {"song", "picture", "logo", "clear", "words", "unfreeze"})
        QTest::newRow(projected) << QString::fromLatin1(projected);
}

void tst_ProjectorOverProgramX11::whatIsProjectedComesOverTheProgram() {
    QFETCH(QString, projected);
    QCOMPARE(MonitorSource::Desktop().MonitorCount(), 2);
    ProgramOverProjector desk;
    if (!desk.Set(false))
        return;
    LiveOutput& live = LiveOutput::Of(*desk.engine);
    frmProjector& window = desk.engine->Window();
    const QColor program = desk.program;
    const auto painted = [](const QColor& colour) {
        return [colour](QImage& picture) {
            picture.fill(colour);
            return true;
        };
    };
    if (projected == "song") {
        QVERIFY(live.Show(Song, Transition()));
    } else if (projected == "picture") {
        QVERIFY(live.PutPicture(painted(Qt::red), Qt::black));
        live.PictureShown(clsProjector::Picture::Image);
    } else if (projected == "logo") {
        QVERIFY(live.PutPicture(painted(Qt::blue), Qt::black));
        live.PictureShown(clsProjector::Picture::Cross);
    } else if (projected == "clear") {
        live.Clear(true);
    } else if (projected == "words") {
        live.ClearWords();
    } else if (projected == "unfreeze") {
        // Nothing new reaches a frozen projector, so the program stays in
        // front, until the unfreeze puts the screen up.
        live.Freeze();
        QVERIFY(live.Show(TextRequest(QStringLiteral("Amen")), Transition()));
        QVERIFY(X11WindowList::OtherProgramAbove(quint32(window.winId()), window.geometry()));
        live.Unfreeze();
    }
    const QColor onProjector = desk.engine->Scene().Picture().pixelColor(Probe);
    QVERIFY(onProjector != program);
    QTRY_COMPARE_WITH_TIMEOUT(SeenOnProjector(), onProjector, EventTimeoutMs);
    QVERIFY(!X11WindowList::OtherProgramAbove(quint32(window.winId()), window.geometry()));
    // The program runs on behind, and the operator goes on typing.
    QCOMPARE(desk.launcher.process->state(), QProcess::Running);
    QCOMPARE(X11WindowList::ActiveWindow(), quint32(desk.console.winId()));
    QVERIFY(desk.prompter.Questions().empty());
}

void tst_ProjectorOverProgramX11::aTransitionIsSeenFromItsStart() {
    QCOMPARE(MonitorSource::Desktop().MonitorCount(), 2);
    ProgramOverProjector desk;
    if (!desk.Set(true))
        return;
    FrameLooks looks(desk);
    desk.engine->Scene().AddObserver(&looks);
    // A slow wipe: hundreds of frames, for the window manager to act in.
    QVERIFY(LiveOutput::Of(*desk.engine)
                .Show(TextRequest(QStringLiteral("Amen")),
                      Transition(QStringLiteral("Wipe Left 8 0 None --- 10"))));
    desk.engine->Scene().RemoveObserver(&looks);
    QVERIFY(looks.programAbove.size() > 100);
    // The window came forward as the transition began, not once it was
    // over: its last frames were seen.
    QVERIFY(!looks.programAbove.back());
    QCOMPARE(X11WindowList::ActiveWindow(), quint32(desk.console.winId()));
    QVERIFY(desk.prompter.Questions().empty());

    // The program's window gone, the next screen no longer asks after it.
    const std::vector<quint32> launched = desk.launched.Noted();
    QVERIFY(!launched.empty());
    desk.launcher.process->kill();
    QVERIFY(desk.launcher.process->waitForFinished(EventTimeoutMs));
    const auto managed = [&launched] {
        const std::vector<quint32> windows = X11WindowList::ClientWindows();
        return std::any_of(launched.begin(), launched.end(), [&](quint32 w) {
            return std::find(windows.begin(), windows.end(), w) != windows.end();
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(!managed(), EventTimeoutMs);
    QVERIFY(LiveOutput::Of(*desk.engine).Show(Song, Transition()));
    QVERIFY(desk.launched.Noted().empty());
}

// A companion's window over the projector (the clip player's, the Flash
// player's) is the program's own: the projector window does not come over
// it, as it would over another program's.
void tst_ProjectorOverProgramX11::aCompanionsWindowIsTheProgramsOwn() {
    ProgramOverProjector desk;
    if (!desk.ShowSong(false))
        return;
    frmProjector& window = desk.engine->Window();

    // A companion that shows a window and says nothing, moved over the
    // projector window.
    CompanionProcess companion(QStringLiteral("The media player (this test)"));
    companion.SetStartMs(10 * EventTimeoutMs);
    QVERIFY(companion.Start(QCoreApplication::applicationFilePath(),
                            {QString::fromLatin1(ShowWindow)}));
    const qint64 pid = companion.ProcessId();
    QVERIFY(pid > 0);
    quint32 clip = 0;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (quint32 w : X11WindowList::ClientWindows())
                if (X11WindowList::ProcessOf(w) == pid)
                    clip = w;
            return clip != 0;
        }(),
        EventTimeoutMs);
    const QPoint at = ProjectorCorner + Probe - QPoint(20, 20);
    QVERIFY(X11WindowList::MoveTo(clip, at.x(), at.y(), 400, 300));
    QTRY_COMPARE_WITH_TIMEOUT(SeenOnProjector(), QColor(Qt::white), EventTimeoutMs);

    QVERIFY(!X11WindowList::OtherProgramAbove(quint32(window.winId()), window.geometry()));
    // The same window once its process is no longer a companion's.
    RunningCompanions::Remove(pid);
    const bool another =
        X11WindowList::OtherProgramAbove(quint32(window.winId()), window.geometry());
    RunningCompanions::Add(pid);
    QVERIFY(another);
    QVERIFY(companion.Running());
    QVERIFY(desk.prompter.Questions().empty());
}

int main(int argc, char** argv) {
    // The stand-in companion: a window of a Qt program, which names its
    // process as the clip player's does.
    if (argc > 1 && qstrcmp(argv[1], ShowWindow) == 0) {
        QApplication app(argc, argv);
        QWidget clip;
        clip.setWindowTitle(QStringLiteral("Clip"));
        clip.setPalette(QPalette(Qt::white));
        clip.setAutoFillBackground(true);
        clip.resize(400, 300);
        clip.show();
        return app.exec();
    }
    XvfbServer x;
    WindowManager wm;
    if (StartDesktop(x, wm, QStringLiteral("3200x1080x24"), &serverError)) {
        if (x.SplitIntoTwoMonitors())
            server = &x;
        else
            serverError = QStringLiteral("The screen could not be split into two monitors.");
    }
    QApplication app(argc, argv);
    tst_ProjectorOverProgramX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectoroverprogramx11.moc"
