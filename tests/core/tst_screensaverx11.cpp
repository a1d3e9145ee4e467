#include "core/ScreenSaver.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// A desktop of a window manager alone has no screen saver service on the
// session bus: the hold then goes through the X server itself.
namespace {
XvfbServer* server = nullptr;
QString serverError;
} // namespace

class tst_ScreenSaverX11 : public QObject {
    Q_OBJECT
private slots:
    void heldThroughTheXServerWithoutTheService() {
        if (!server)
            QFAIL(qPrintable(serverError));
        QVERIFY(!ScreenSaver::Inhibited());
        QVERIFY(ScreenSaver::Inhibit());
        QVERIFY(ScreenSaver::Inhibited());
        // A second hold is the same hold.
        QVERIFY(ScreenSaver::Inhibit());
        ScreenSaver::Release();
        QVERIFY(!ScreenSaver::Inhibited());
        QVERIFY(ScreenSaver::Inhibit());
        ScreenSaver::Release();
        QVERIFY(!ScreenSaver::Inhibited());
    }
};

int main(int argc, char** argv) {
    XvfbServer x;
    // No session bus reaches the test, as on a bare window manager.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    if (x.Start()) {
        qputenv("DISPLAY", x.Display().toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
        server = &x;
    } else {
        serverError = x.ErrorString();
    }
    QApplication app(argc, argv);
    tst_ScreenSaverX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screensaverx11.moc"
