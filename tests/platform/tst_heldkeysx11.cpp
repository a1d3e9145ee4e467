#include "platform/HeldInput.h"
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
#include <QShortcut>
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

bool Typed(const QString& keys) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    return xdotool.waitForFinished(EventTimeoutMs) && xdotool.exitCode() == 0;
}

} // namespace

class tst_HeldKeysX11 : public QObject {
    Q_OBJECT
private slots:
    void keysTypedDuringAStepComeAfterIt();
    void aKeyDroppedByAWaitStaysDropped();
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

// Escape on a window whose Escape ends the program, typed while a wait passes
// the operator's input over and dropped at its end (help's wait): it stays
// dropped. The window system's connection parks a key a wait passed over and
// hands it on only at the next event of the X server's: the drop has to wake
// it, or the Escape comes after the wait, with the next key typed.
void tst_HeldKeysX11::aKeyDroppedByAWaitStaysDropped() {
    if (!server)
        QFAIL(qPrintable(serverError));
    QLineEdit window;
    QStringList log;
    HeldInput::CloseKeys(&window, {QKeyCombination(Qt::Key_Escape)});
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    connect(escape, &QShortcut::activated, &window, [&log] { log << QStringLiteral("escape"); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, EventTimeoutMs));
    QVERIFY(TakeKeyboard(*server, &window));
    window.setFocus();
    {
        const HeldInput::Hold wait;
        QVERIFY(Typed(QStringLiteral("Escape")));
        // Long enough for the X server's answer to be read and passed over.
        Services::pacer().Sleep(500);
        Services::pacer().DropInput();
        HeldInput::DropKept();
    }
    QVERIFY(Typed(QStringLiteral("x")));
    QTRY_COMPARE_WITH_TIMEOUT(window.text(), QStringLiteral("x"), EventTimeoutMs);
    QCOMPARE(log, QStringList());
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
