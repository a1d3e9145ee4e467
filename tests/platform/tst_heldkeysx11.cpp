#include "platform/Pacer.h"
#include "platform/Services.h"
#include "tests/support/KeyboardFocus.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

// Keys typed on a real keyboard (xdotool on a private X server) while a step
// waits: the window system keeps them while the pacer's wait passes them
// over, and they come after the step, in the order they were typed.
namespace {
XvfbServer* server = nullptr;
QString serverError;

// A box whose Enter runs a step: the operator types meanwhile, and the step
// waits until the keys are surely in.
class StepBox : public QLineEdit {
public:
    QStringList log;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return) {
            log << event->text();
            QLineEdit::keyPressEvent(event);
            return;
        }
        log << QStringLiteral("step begins");
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("ab")});
        const bool typed = xdotool.waitForFinished(EventTimeoutMs) && xdotool.exitCode() == 0;
        Services::pacer().Sleep(500);
        log << (typed ? QStringLiteral("step ends") : QStringLiteral("xdotool failed"));
    }
};

} // namespace

class tst_HeldKeysX11 : public QObject {
    Q_OBJECT
private slots:
    void keysTypedDuringAStepComeAfterIt();
};

void tst_HeldKeysX11::keysTypedDuringAStepComeAfterIt() {
    if (!server)
        QFAIL(qPrintable(serverError));
    StepBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, EventTimeoutMs));
    QVERIFY(TakeKeyboard(*server, &box));
    box.setFocus();
    QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}));
    const QStringList inTurn{"step begins", "step ends", "a", "b"};
    QTRY_COMPARE_WITH_TIMEOUT(box.log, inTurn, EventTimeoutMs);
    QCOMPARE(box.text(), QStringLiteral("ab"));
}

int main(int argc, char** argv) {
    XvfbServer x;
    WindowManager wm;
    if (StartDesktop(x, wm, QStringLiteral("1280x800x24"), &serverError))
        server = &x;
    QApplication app(argc, argv);
    tst_HeldKeysX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_heldkeysx11.moc"
