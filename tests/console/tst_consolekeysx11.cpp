#include "tests/console/ConsoleRig.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

// The console's hot keys typed on a real keyboard: X key events through
// xdotool on a private X server with openbox, so the keypad comes as the X
// server sends it with NumLock off (arrows and the like) and on (digits).
namespace {
XvfbServer* server = nullptr;
QString serverError;

// The keypad's 2, 5 and 0 keys on the server's keyboard, whatever NumLock
// makes of them.
const QString Keypad2 = QStringLiteral("88");
const QString Keypad5 = QStringLiteral("84");
const QString Keypad0 = QStringLiteral("90");

void Key(const QString& key) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
    QVERIFY(xdotool.waitForFinished(EventTimeoutMs));
    QCOMPARE(xdotool.exitCode(), 0);
}
} // namespace

class tst_ConsoleKeysX11 : public QObject {
    Q_OBJECT
private slots:
    void keypadWithNumLockOffAndOn();
};

void tst_ConsoleKeysX11::keypadWithNumLockOffAndOn() {
    if (!server)
        QFAIL(qPrintable(serverError));
    ConsoleRig rig;
    rig.KnownParts();
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    // The console is on the screen before it opens, as when the navigation
    // window shows it: its opening activates and repaints it, which must not
    // race the window manager's mapping. A fresh system's window manager may
    // take seconds to map a window; if it never does, the failure says what
    // the X server knows of the window.
    c.show();
    QVERIFY2(QTest::qWaitForWindowExposed(&c, EventTimeoutMs),
             qPrintable(server->Run(QStringLiteral("xwininfo"),
                                    {QStringLiteral("-id"), QString::number(c.winId())})));
    rig.Open();
    rig.OpenSong(QStringLiteral("Amazing Grace"));
    // The window manager may take a programmatic activation for focus
    // stealing on a busy machine; a pager's request it always follows.
    QElapsedTimer clock;
    clock.start();
    while (!c.isActiveWindow() && clock.elapsed() < EventTimeoutMs) {
        c.activateWindow();
        if (!QTest::qWaitForWindowActive(&c, 2000))
            QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("windowactivate"), QString::number(c.winId())});
    }
    QTRY_VERIFY_WITH_TIMEOUT(c.isActiveWindow(), EventTimeoutMs);
    // Keys go where the X server has the focus, which Qt may hear of before
    // a busy window manager has set it.
    QTRY_COMPARE_WITH_TIMEOUT(server
                                  ->Run(QStringLiteral("xdotool"),
                                        {QStringLiteral("getwindowfocus"), QStringLiteral("-f")})
                                  .trimmed(),
                              QString::number(c.winId()), EventTimeoutMs);
    ui.txtZoom->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), ui.txtZoom, EventTimeoutMs);
    clsProjector& p = clsProjector::Instance();
    const auto shown = [&p] { return p.CurrentText().trimmed(); };

    // A key that must do nothing is followed by a letter for the type-ahead
    // box: once the letter is there, the key before it has been handled.
    const auto typeMarker = [&ui] {
        Key(QStringLiteral("x"));
        return QTest::qWaitFor([&ui] { return ui.txtZoom->text() == QLatin1String("x"); },
                               EventTimeoutMs);
    };

    // The server starts with NumLock off: keypad 2 sends Down, which is no
    // hot key.
    Key(Keypad2);
    QVERIFY2(typeMarker(), qPrintable(ui.txtZoom->text()));
    QCOMPARE(shown(), QString());
    Key(QStringLiteral("Num_Lock"));
    // With NumLock on it projects, and its digit does not reach the
    // type-ahead box: the marker is all the box holds.
    Key(Keypad2);
    QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("a1"), EventTimeoutMs);
    QVERIFY2(typeMarker(), qPrintable(ui.txtZoom->text()));
    Key(Keypad5);
    QTRY_VERIFY_WITH_TIMEOUT(p.Frozen(), EventTimeoutMs);
    Key(Keypad0);
    QTRY_VERIFY_WITH_TIMEOUT(p.Cleared(), EventTimeoutMs);
    Key(Keypad5);
    QTRY_VERIFY_WITH_TIMEOUT(!p.Frozen(), EventTimeoutMs);
    // Ctrl and a top-row digit project that verse; with Shift too, nothing.
    const QString before = shown();
    Key(QStringLiteral("ctrl+shift+3"));
    QVERIFY2(typeMarker(), qPrintable(ui.txtZoom->text()));
    QCOMPARE(shown(), before);
    ui.txtZoom->clear();
    Key(QStringLiteral("ctrl+2"));
    QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("b1"), EventTimeoutMs);
    QCOMPARE(lc.Position().Song().DisplayedText, QStringLiteral("Verse 2"));
    QCOMPARE(ui.txtZoom->text(), QString());
    Key(QStringLiteral("Num_Lock"));
}

int main(int argc, char** argv) {
    XvfbServer x;
    WindowManager wm;
    if (StartDesktop(x, wm, QStringLiteral("1280x800x24"), &serverError))
        server = &x;
    QApplication app(argc, argv);
    tst_ConsoleKeysX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_consolekeysx11.moc"
