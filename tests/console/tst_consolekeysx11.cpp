#include "tests/console/ConsoleRig.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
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
    QVERIFY(xdotool.waitForFinished(20000));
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
    c.show();
    rig.Open();
    rig.OpenSong(QStringLiteral("Amazing Grace"));
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    // The window manager may take a programmatic activation for focus
    // stealing on a busy machine; a pager's request it always follows.
    for (int attempt = 0; attempt < 5 && !c.isActiveWindow(); ++attempt) {
        c.activateWindow();
        if (!QTest::qWaitForWindowActive(&c, 2000))
            QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("windowactivate"), QString::number(c.winId())});
    }
    QTRY_VERIFY(c.isActiveWindow());
    ui.txtZoom->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), ui.txtZoom);
    clsProjector& p = clsProjector::Instance();
    const auto shown = [&p] { return p.CurrentText().trimmed(); };

    // The server starts with NumLock off: keypad 2 sends Down, which is no
    // hot key.
    Key(Keypad2);
    QTest::qWait(300);
    QCOMPARE(shown(), QString());
    Key(QStringLiteral("Num_Lock"));
    Key(Keypad2);
    QTRY_COMPARE(shown(), QStringLiteral("a1"));
    QTest::qWait(200);
    QCOMPARE(ui.txtZoom->text(), QString());
    Key(Keypad5);
    QTRY_VERIFY(p.Frozen());
    Key(Keypad0);
    QTRY_VERIFY(p.Cleared());
    Key(Keypad5);
    QTRY_VERIFY(!p.Frozen());
    // Ctrl and a top-row digit project that verse; with Shift too, nothing.
    Key(QStringLiteral("ctrl+shift+3"));
    Key(QStringLiteral("ctrl+2"));
    QTRY_COMPARE(shown(), QStringLiteral("b1"));
    QCOMPARE(lc.Song.DisplayedText, QStringLiteral("Verse 2"));
    QCOMPARE(ui.txtZoom->text(), QString());
    Key(QStringLiteral("Num_Lock"));
}

int main(int argc, char** argv) {
    XvfbServer x;
    WindowManager wm;
    if (x.Start(QStringLiteral("1280x800x24")) && wm.Start(x.Display())) {
        server = &x;
        qputenv("DISPLAY", x.Display().toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        serverError = !x.ErrorString().isEmpty()    ? x.ErrorString()
                      : !wm.ErrorString().isEmpty() ? wm.ErrorString()
                                                    : QStringLiteral("no X server");
    }
    QApplication app(argc, argv);
    tst_ConsoleKeysX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_consolekeysx11.moc"
