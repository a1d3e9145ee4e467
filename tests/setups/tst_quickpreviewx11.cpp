// The setups window's Quick preview on a real X server under a window
// manager: the preview covers the operator's monitor, a key typed on the
// keyboard ends it, and the setups window stays open.
#include "projector/ProjectorKeys.h"
#include "projector/frmProjector.h"
#include "tests/setups/SetupsRig.h"
#include "tests/support/TwoMonitorMain.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

namespace {
XvfbServer* server = nullptr;
QString serverError;

// Where the X server sends the keys: the window manager may take a
// programmatic activation for focus stealing on a busy machine, a pager's
// request it always follows.
bool HasTheKeyboard(QWidget* w) {
    QElapsedTimer clock;
    clock.start();
    const auto focused = [w] {
        return server
                   ->Run(QStringLiteral("xdotool"),
                         {QStringLiteral("getwindowfocus"), QStringLiteral("-f")})
                   .trimmed() == QString::number(w->winId());
    };
    while (!focused() && clock.elapsed() < EventTimeoutMs) {
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("windowactivate"), QString::number(w->winId())});
        QTest::qWait(200);
    }
    return focused();
}
} // namespace

class tst_QuickPreviewX11 : public QObject {
    Q_OBJECT
private slots:
    void endedByAKey_data();
    void endedByAKey();
};

void tst_QuickPreviewX11::endedByAKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("songPage");
    // The keypad's keys as the X server sends them, whatever NumLock makes
    // of them.
    const std::pair<const char*, const char*> keys[] = {{"keypad 2", "88"},
                                                        {"keypad 0", "90"},
                                                        {"Ctrl+D", "ctrl+d"},
                                                        {"Alt+Q", "alt+q"},
                                                        {"Space", "space"}};
    for (const auto& [name, key] : keys) {
        QTest::addRow("%s, song page", name) << QString::fromLatin1(key) << true;
        QTest::addRow("%s, blank", name) << QString::fromLatin1(key) << false;
    }
}

// Once a key has ended the preview, the mini view shows what the projector
// does: over a song page the page, its lines once and at the projector
// monitor's scale; over a blank projector nothing of the sample song the
// preview put up, its title, author and copyright lines included.
void tst_QuickPreviewX11::endedByAKey() {
    QFETCH(QString, key);
    QFETCH(bool, songPage);
    if (!server)
        QFAIL(qPrintable(serverError));
    SetupsRig t;
    ProjectorKeys keys(t.p(), t.o());
    keys.SetSetupsWindow(&t.setups.ExitPreviewLink());
    const QImage before = songPage ? t.OpenOverASongPage() : t.OpenOverABlankProjector();
    t.setups.cmdViewInPriMon_Click();
    frmProjector& window = t.p().Window();
    QVERIFY(QTest::qWaitForWindowExposed(&window, EventTimeoutMs));
    QVERIFY(HasTheKeyboard(&window));
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), key}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!t.p().Previewing(), EventTimeoutMs);
    QCOMPARE(t.p().ProjectorMonitorNumber(), 2);
    QCOMPARE(t.view.unloads, 0);
    QCOMPARE(t.p().Cleared(), !songPage);
    QCOMPARE(t.p().MiniView()->Image(), before);
}

int main(int argc, char** argv) {
    return RunOnTwoMonitorDesktop<tst_QuickPreviewX11>(argc, argv, server, &serverError);
}

#include "tst_quickpreviewx11.moc"
