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
} // namespace

class tst_VideoCompanionX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!server)
            QFAIL(qPrintable(serverError));
    }

    void TheClipShowsOverTheProjectorAndGoesOnClose() {
        TestHome home;
        const QString clip =
            MakeTestClip(home.Path(), EventTimeoutMs, false, QStringLiteral("red"));
        if (clip.isEmpty())
            QFAIL("GStreamer's tools could not make a test clip (gst-launch-1.0 and its plug-ins "
                  "are installed with the program's packages).");
        ClipPlayerProcess player;
        QStringList reports;
        player.SetReportHandler([&](const VideoProtocol::Message& m) { reports << m.word; });
        QString failure;
        player.SetFailureHandler([&](const QString& reason) { failure = reason; });
        QVERIFY(player.Start());
        QTRY_VERIFY_WITH_TIMEOUT(player.Ready() || !failure.isEmpty(), EventTimeoutMs);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        // The play window the clip stands over: the clip's window is its
        // transient, which openbox keeps above it.
        QWidget under(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        under.setGeometry(Projector);
        under.show();
        QVERIFY(QTest::qWaitForWindowExposed(&under));

        QVERIFY(player.SendPath(QStringLiteral("open"), {1}, clip));
        QTRY_VERIFY_WITH_TIMEOUT(reports.contains(QStringLiteral("loaded")), EventTimeoutMs);
        player.Send(QStringLiteral("place"), {Projector.x(), Projector.y(), Projector.width(),
                                              Projector.height(), qint64(under.winId())});
        player.Send(QStringLiteral("play"));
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
    TestHome home;
    const QString clip = MakeTestClip(home.Path(), EventTimeoutMs, false, QStringLiteral("red"));
    if (clip.isEmpty())
        QFAIL("GStreamer's tools could not make a test clip.");
    ClipPlayerProcess player;
    QStringList reports;
    player.SetReportHandler([&](const VideoProtocol::Message& m) { reports << m.word; });
    QString failure;
    player.SetFailureHandler([&](const QString& reason) { failure = reason; });
    QVERIFY(player.Start());
    QTRY_VERIFY_WITH_TIMEOUT(player.Ready() || !failure.isEmpty(), EventTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(player.ClipWindow() != 0 || !failure.isEmpty(), EventTimeoutMs);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QWidget under(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    under.setGeometry(Projector);
    under.show();
    QVERIFY(QTest::qWaitForWindowExposed(&under));
    QVERIFY(player.SendPath(QStringLiteral("open"), {1}, clip));
    QTRY_VERIFY_WITH_TIMEOUT(reports.contains(QStringLiteral("loaded")), EventTimeoutMs);
    const auto place = [&] {
        player.Send(QStringLiteral("place"), {Projector.x(), Projector.y(), Projector.width(),
                                              Projector.height(), qint64(under.winId())});
        player.Send(QStringLiteral("play"));
    };
    const auto red = [&] {
        return Red(server->Screenshot(home.Path()).pixelColor(Projector.center()));
    };
    place();
    QTRY_VERIFY_WITH_TIMEOUT(red(), EventTimeoutMs);

    QVERIFY(!X11WindowList::UnmapOwnedBy(player.ClipWindow(), player.ProcessId() + 1));
    QVERIFY(red());
    QCOMPARE(::kill(pid_t(player.ProcessId()), SIGSTOP), 0);
    QVERIFY(X11WindowList::UnmapOwnedBy(player.ClipWindow(), player.ProcessId()));
    under.hide();
    QTRY_VERIFY_WITH_TIMEOUT(!red(), EventTimeoutMs);
    QCOMPARE(::kill(pid_t(player.ProcessId()), SIGCONT), 0);

    // Told to hide as the program does, then placed again: the clip is back.
    player.Send(QStringLiteral("hide"));
    under.show();
    QVERIFY(QTest::qWaitForWindowExposed(&under));
    place();
    QTRY_VERIFY_WITH_TIMEOUT(red(), EventTimeoutMs);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    player.Send(QStringLiteral("close"));
    QTRY_VERIFY_WITH_TIMEOUT(!red(), EventTimeoutMs);
    player.End();
}

int main(int argc, char** argv) {
    return RunOnTwoMonitorDesktop<tst_VideoCompanionX11>(argc, argv, server, &serverError);
}

#include "tst_videocompanionx11.moc"
