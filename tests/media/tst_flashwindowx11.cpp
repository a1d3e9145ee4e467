// A Flash movie from the console on a real X server with openbox and two
// monitors: the movie's picture lies over the projector on the right-hand
// monitor, and closing the movie takes it away.
#include "console/MediaCommands.h"
#include "core/FormRegistry.h"
#include "core/MediaConsoleLink.h"
#include "media/FlashPlayer.h"
#include "media/FlashWindowOpener.h"
#include "media/VideoForms.h"
#include "media/frmFlashWindow.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "tests/console/ConsoleRig.h"
#include "tests/media/TestMovie.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {
XvfbServer* server = nullptr;
QString serverError;

// The projector monitor, right of the 1280 x 800 one.
const QRect Projector(1280, 0, 1920, 1080);
constexpr int MovieTimeoutMs = 120000;

bool NearColour(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 &&
           qAbs(a.blue() - b.blue()) < 40;
}
} // namespace

class tst_FlashWindowX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!server)
            QFAIL(qPrintable(serverError));
        RegisterVideoForms(RigLinks(), RigLinks());
    }

    void TheMovieCoversTheProjector() {
        SkipWhereRuffleIsMissing();
        FlashWindowOpener flash;
        LiveConsoleRig rig([&flash](WindowLinkStandIns& links) { links.Flash = &flash; });
        clsProjector& engine = clsProjector::Instance();
        rig.console->UseEngine(&engine);
        engine.InitializeDisplayBox(2);
        rig.Open();
        QCOMPARE(engine.Window().geometry(), Projector);
        const QString movie = rig.home.File(QStringLiteral("intro.swf"));
        QVERIFY(TestMovie::Write(movie));

        QString loop = QStringLiteral("True");
        rig.console->Media().ShowFlash(movie, loop);
        QPointer<frmFlashWindow> w =
            qobject_cast<frmFlashWindow*>(FindForm(QStringLiteral("frmFlashWindow")));
        QVERIFY(w);
        // On a real X server the web engine has what it needs: a movie that
        // does not play here is a failure, never a skip.
        QString failure;
        connect(w->ShockwaveFlash1, &FlashPlayer::Failed, this,
                [&](const QString& message) { failure = message; });
        QTRY_VERIFY_WITH_TIMEOUT(!w || w->ShockwaveFlash1->FrameShown(), MovieTimeoutMs);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QTRY_COMPARE_WITH_TIMEOUT(w->geometry(), Projector, EventTimeoutMs);

        // The 4:3 stage in the middle of the 16:9 monitor, bars either side.
        const QPoint middle = Projector.center();
        const QPoint stageCorner(Projector.x() + 240 + 100, 100);
        QImage screen;
        QTRY_VERIFY_WITH_TIMEOUT(
            (screen = server->Screenshot(rig.home.Path()),
             NearColour(screen.pixelColor(middle), TestMovie::Shape) &&
                 NearColour(screen.pixelColor(stageCorner), TestMovie::Background)),
            EventTimeoutMs);

        int key = 27;
        RigLinks().Form_KeyDown(key, 0);
        QVERIFY(!rig.console->Marks().PlayFlash());
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), EventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT((screen = server->Screenshot(rig.home.Path()),
                                  !NearColour(screen.pixelColor(middle), TestMovie::Shape)),
                                 EventTimeoutMs);
        rig.console->UseEngine(nullptr);
    }
};

int main(int argc, char** argv) {
    XvfbServer x;
    WindowManager wm;
    if (StartDesktop(x, wm, QStringLiteral("3200x1080x24"), &serverError)) {
        if (x.SplitIntoTwoMonitors())
            server = &x;
        else
            serverError = x.ErrorString();
    }
    QApplication app(argc, argv);
    tst_FlashWindowX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_flashwindowx11.moc"
