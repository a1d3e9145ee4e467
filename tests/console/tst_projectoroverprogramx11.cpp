// A program launched onto the projector monitor under openbox, on a private X
// server of two monitors: what the operator projects next is what the
// audience sees, read from the projector monitor's own pixels, while the
// program runs on behind and the console keeps the keyboard.
#include "console/ProjectorLaunch.h"
#include "live/LiveOutput.h"
#include "platform/ForegroundWindows.h"
#include "platform/Launcher.h"
#include "platform/Services.h"
#include "platform/X11WindowList.h"
#include "projector/MonitorSource.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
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
#include <memory>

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

const ProjectionRequest Song =
    TextRequest(QStringLiteral("Holy, holy, holy!\r\nLord God Almighty!"));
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
};

void tst_ProjectorOverProgramX11::whatIsProjectedComesOverTheProgram_data() {
    QTest::addColumn<QString>("projected");
    for (const char* projected : {"song", "picture", "logo", "clear", "words", "unfreeze"})
        QTest::newRow(projected) << QString::fromLatin1(projected);
}

void tst_ProjectorOverProgramX11::whatIsProjectedComesOverTheProgram() {
    QFETCH(QString, projected);
    QCOMPARE(MonitorSource::Desktop().MonitorCount(), 2);
    ScriptedPrompter prompter;
    std::unique_ptr<clsOptions> options = TestOptions();
    options->Set(&ProjectorLook::DefaultBackColor, 0x00FF00);
    options->Set(&ProjectorLook::ProjectorGradientType, QStringLiteral("None"));
    FakeConsole engineConsole;
    const std::unique_ptr<clsProjector> engine = ProjectorSettingsLink::Engine(*options);
    engine->SetConsole(&engineConsole);
    LiveOutput& live = LiveOutput::Of(*engine);
    live.PlaceOn(2);
    QVERIFY(engine->InitializedSuccessfuly());
    frmProjector& window = engine->Window();
    QVERIFY(QTest::qWaitForWindowExposed(&window, EventTimeoutMs));
    QCOMPARE(window.geometry().topLeft(), ProjectorCorner);
    QVERIFY(live.Show(Song, Transition()));
    QTRY_COMPARE_WITH_TIMEOUT(SeenOnProjector(), QColor(Qt::green), EventTimeoutMs);

    // The console on the operator's monitor has the keyboard.
    QWidget console;
    console.setWindowTitle(QStringLiteral("Console"));
    console.setGeometry(100, 100, 600, 400);
    console.show();
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    console.activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(X11WindowList::ActiveWindow(), quint32(console.winId()),
                              EventTimeoutMs);

    // The program's window is moved over the projector window.
    WindowLauncher launcher;
    ForegroundWindows windows;
    QVERIFY(windows.CanMoveWindows());
    ProjectorLaunch::Projector place;
    place.InitializedSuccessfuly = true;
    place.ProjectorMonitorNumber = 2;
    place.Place = window.geometry();
    ProjectorLaunch(launcher, Services::pacer(), windows)
        .LaunchOtherProjDisplay(QStringLiteral("Program"), quint32(console.winId()), place);
    QVERIFY2(prompter.Questions().empty(), qPrintable(prompter.Titles().join(' ')));
    QTRY_VERIFY_WITH_TIMEOUT(SeenOnProjector() != QColor(Qt::green), EventTimeoutMs);
    const QColor program = SeenOnProjector();
    QVERIFY(X11WindowList::OtherProgramAbove(quint32(window.winId()), window.geometry()));
    console.activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(X11WindowList::ActiveWindow(), quint32(console.winId()),
                              EventTimeoutMs);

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
    const QColor onProjector = engine->Scene().Picture().pixelColor(Probe);
    QVERIFY(onProjector != program);
    QTRY_COMPARE_WITH_TIMEOUT(SeenOnProjector(), onProjector, EventTimeoutMs);
    QVERIFY(!X11WindowList::OtherProgramAbove(quint32(window.winId()), window.geometry()));
    // The program runs on behind, and the operator goes on typing.
    QCOMPARE(launcher.process->state(), QProcess::Running);
    QCOMPARE(X11WindowList::ActiveWindow(), quint32(console.winId()));
    QVERIFY(prompter.Questions().empty());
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
    tst_ProjectorOverProgramX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectoroverprogramx11.moc"
