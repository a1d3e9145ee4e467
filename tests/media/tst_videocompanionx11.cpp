// The clip player's window on a real X server with openbox and two monitors.
// The player readies its window's drawing at its start, off every screen and
// out of the window manager's hands; the window it then shows over the
// projector must still draw the clip, stay in the window manager's hands (it
// keeps it above the play window) and go at once when the clip is closed.
#include "platform/ClipPlayerProcess.h"
#include "platform/X11WindowList.h"
#include "tests/media/TestClip.h"
#include "tests/support/TestHome.h"
#include "tests/support/TwoMonitorMain.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QTest>

#include <csignal>

namespace {
XvfbServer* server = nullptr;
QString serverError;

const QRect Projector(1280, 0, 1920, 1080);

bool Red(const QColor& c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool Black(const QColor& c) {
    return c.red() < 30 && c.green() < 30 && c.blue() < 30;
}

// A player started on a red clip and loaded, and the window it stands over
// on the projector, as the program's play window.
struct RedClipOverProjector {
    TestHome home;
    QString clip;
    ClipPlayerProcess player;
    QStringList reports;
    QString failure;
    QWidget under{nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint};

    // Fails the test where any of it does not come.
    void Load() {
        clip = MakeTestClip(home.Path(), EventTimeoutMs, false, QStringLiteral("red"));
        if (clip.isEmpty())
            QFAIL("GStreamer's tools could not make a test clip (gst-launch-1.0 and its plug-ins "
                  "are installed with the program's packages).");
        player.SetReportHandler([this](const VideoProtocol::Message& m) { reports << m.word; });
        player.SetFailureHandler([this](const QString& reason) { failure = reason; });
        QVERIFY(player.Start());
        QTRY_VERIFY_WITH_TIMEOUT(player.Ready() || !failure.isEmpty(), EventTimeoutMs);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        under.setGeometry(Projector);
        under.show();
        QVERIFY(QTest::qWaitForWindowExposed(&under));
        QVERIFY(player.SendPath(QStringLiteral("open"), {1}, clip));
        QTRY_VERIFY_WITH_TIMEOUT(reports.contains(QStringLiteral("loaded")), EventTimeoutMs);
    }
    void Play() {
        player.Send(QStringLiteral("place"), {Projector.x(), Projector.y(), Projector.width(),
                                              Projector.height(), qint64(under.winId())});
        player.Send(QStringLiteral("play"));
    }
    QImage Screen() const { return server->Screenshot(home.Path()); }
    bool RedOnProjector() const { return Red(Screen().pixelColor(Projector.center())); }
};
} // namespace

class tst_VideoCompanionX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!server)
            QFAIL(qPrintable(serverError));
    }

    void TheClipShowsOverTheProjectorAndGoesOnClose() {
        // The play window the clip stands over: the clip's window is its
        // transient, which openbox keeps above it.
        RedClipOverProjector rig;
        rig.Load();
        if (QTest::currentTestFailed())
            return;
        ClipPlayerProcess& player = rig.player;
        const QWidget& under = rig.under;
        TestHome& home = rig.home;
        QString& failure = rig.failure;
        rig.Play();
        // The commands go out as this loop turns.
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(window = server
                           ->Run(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--name"), QStringLiteral("^Video$")})
                           .trimmed())
                 .isEmpty(),
            EventTimeoutMs);
        QImage screen;
        QTRY_VERIFY_WITH_TIMEOUT(
            (screen = server->Screenshot(home.Path()), Red(screen.pixelColor(Projector.center()))),
            EventTimeoutMs);
        QVERIFY(!Red(screen.pixelColor(QPoint(640, 400))));
        // The 4:3 clip keeps its shape over the 16:9 projector: black bars
        // at its sides.
        for (const QPoint bar :
             {Projector.topLeft() + QPoint(20, 540), Projector.topRight() + QPoint(-20, 540)})
            QVERIFY2(Black(screen.pixelColor(bar)), qPrintable(screen.pixelColor(bar).name()));
        QVERIFY(server
                    ->Run(QStringLiteral("xprop"),
                          {QStringLiteral("-id"), window, QStringLiteral("WM_TRANSIENT_FOR")})
                    .contains(QStringLiteral("0x%1").arg(under.winId(), 0, 16)));
        // A frame of openbox's own: the window manager took the window.
        QTRY_VERIFY_WITH_TIMEOUT(
            !server
                 ->Run(QStringLiteral("xprop"),
                       {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")})
                 .contains(QLatin1String("not found")),
            EventTimeoutMs);

        player.Send(QStringLiteral("close"));
        QTRY_VERIFY_WITH_TIMEOUT(server->VisibleWindowNames(QStringLiteral("^Video$")).isEmpty(),
                                 EventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            (screen = server->Screenshot(home.Path()), !Red(screen.pixelColor(Projector.center()))),
            EventTimeoutMs);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        player.End();
    }

    void AStoppedPlayersClipGoesAtOnce();
};

// The program takes the clip off the projector itself, whatever its player
// does: one stopped (SIGSTOP) mid-clip reads no command, yet its window goes
// the moment the program unmaps it, and once it runs again the clip shows at
// the next placing. A window of another process is left alone.
void tst_VideoCompanionX11::AStoppedPlayersClipGoesAtOnce() {
    RedClipOverProjector rig;
    rig.Load();
    if (QTest::currentTestFailed())
        return;
    ClipPlayerProcess& player = rig.player;
    QTRY_VERIFY_WITH_TIMEOUT(player.ClipWindow() != 0 || !rig.failure.isEmpty(), EventTimeoutMs);
    QVERIFY2(rig.failure.isEmpty(), qPrintable(rig.failure));
    const auto red = [&] { return rig.RedOnProjector(); };
    rig.Play();
    QTRY_VERIFY_WITH_TIMEOUT(red(), EventTimeoutMs);

    QVERIFY(!X11WindowList::UnmapOwnedBy(player.ClipWindow(), player.ProcessId() + 1));
    QVERIFY(red());
    QCOMPARE(::kill(pid_t(player.ProcessId()), SIGSTOP), 0);
    QVERIFY(X11WindowList::UnmapOwnedBy(player.ClipWindow(), player.ProcessId()));
    rig.under.hide();
    QTRY_VERIFY_WITH_TIMEOUT(!red(), EventTimeoutMs);
    QCOMPARE(::kill(pid_t(player.ProcessId()), SIGCONT), 0);

    // Told to hide as the program does, then placed again: the clip is back.
    player.Send(QStringLiteral("hide"));
    rig.under.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.under));
    rig.Play();
    QTRY_VERIFY_WITH_TIMEOUT(red(), EventTimeoutMs);
    QVERIFY2(rig.failure.isEmpty(), qPrintable(rig.failure));
    player.Send(QStringLiteral("close"));
    QTRY_VERIFY_WITH_TIMEOUT(!red(), EventTimeoutMs);
    player.End();
}

int main(int argc, char** argv) {
    return RunOnTwoMonitorDesktop<tst_VideoCompanionX11>(argc, argv, server, &serverError);
}

#include "tst_videocompanionx11.moc"
