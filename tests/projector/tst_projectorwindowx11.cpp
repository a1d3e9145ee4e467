#include "platform/X11WindowList.h"
#include "projector/MonitorSource.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "tests/projector/FakeConsole.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

// The projector window on a real X server with two monitors and no window
// manager: it must cover the second monitor and show what is drawn on it.
namespace {
XvfbServer* server = nullptr;
QString serverError;

// Counts the close requests a window is sent.
class CloseCount : public QObject {
public:
    int closes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close)
            ++closes;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

class ProjectorWindowX11Test : public QObject {
    Q_OBJECT
private slots:
    void coversTheSecondMonitor();
};

void ProjectorWindowX11Test::coversTheSecondMonitor() {
    if (!server)
        QFAIL(qPrintable(serverError));
    QCOMPARE(MonitorSource::Desktop().MonitorCount(), 2);
    std::unique_ptr<clsOptions> options = TestOptions();
    FakeConsole console;
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options);
    clsProjector& p = *pOwned;
    p.SetConsole(&console);
    QCOMPARE(p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber())),
             clsProjector::Placement::OnChosenMonitor);
    QVERIFY(p.InitializedSuccessfuly());
    frmProjector& w = p.Window();
    QVERIFY(QTest::qWaitForWindowExposed(&w, 30000));
    QCOMPARE(w.geometry(), QRect(1280, 0, 1920, 1080));

    // The overlay stands over the window's own drawing.
    ProjectorScene& scene = p.Scene();
    scene.Picture().fill(Qt::red);
    scene.Buffer().Image().fill(Qt::blue);
    scene.Buffer().Resize(100, 100);
    scene.Buffer().Image().fill(Qt::blue);
    scene.Buffer().Move(200, 0);
    scene.Buffer().SetVisible(true);
    scene.ChangedNow(scene.Rect());
    QScreen* screen = QGuiApplication::primaryScreen();
    QTRY_COMPARE_WITH_TIMEOUT(screen->grabWindow(0, 1280 + 10, 10, 1, 1).toImage().pixelColor(0, 0),
                              QColor(Qt::red), 30000);
    QCOMPARE(screen->grabWindow(0, 1280 + 250, 50, 1, 1).toImage().pixelColor(0, 0),
             QColor(Qt::blue));
    // The operator's monitor is left alone.
    QCOMPARE(screen->grabWindow(0, 10, 10, 1, 1).toImage().pixelColor(0, 0), QColor(Qt::black));

    // A close from outside (Alt+F4 under a window manager, a close box) is
    // refused: only the program takes the projector down.
    CloseCount count;
    w.installEventFilter(&count);
    QVERIFY(X11WindowList::Close(quint32(w.winId())));
    QTRY_COMPARE_WITH_TIMEOUT(count.closes, 1, 30000);
    QVERIFY(w.isVisible());
    QCOMPARE(screen->grabWindow(0, 1280 + 10, 10, 1, 1).toImage().pixelColor(0, 0),
             QColor(Qt::red));
    w.removeEventFilter(&count);
}

int main(int argc, char** argv) {
    XvfbServer x;
    if (x.Start(QStringLiteral("3200x1080x24")) && x.SplitIntoTwoMonitors()) {
        server = &x;
        qputenv("DISPLAY", x.Display().toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        serverError =
            x.ErrorString().isEmpty() ? QStringLiteral("no two-monitor X server") : x.ErrorString();
    }
    QApplication app(argc, argv);
    ProjectorWindowX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectorwindowx11.moc"
