#include "platform/HeldInput.h"
#include "platform/Pacer.h"
#include "platform/Services.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace {
// Keys as the window system would hand them over: posted, so that the
// program's event loop, or a wait inside a step, delivers them.
void PostKey(QObject* to, Qt::Key key, const QString& text) {
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

void PostClick(QWidget* to) {
    const QPointF at(to->width() / 2.0, to->height() / 2.0);
    const QPointF global = to->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            to, new QMouseEvent(type, at, global, Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
}

// A box whose Enter runs a step that waits: what it logs shows whether
// anything ran inside the step.
class StepBox : public QLineEdit {
public:
    QStringList log;
    std::function<void()> step;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return) {
            log << QStringLiteral("step begins");
            step();
            log << QStringLiteral("step ends");
            return;
        }
        log << event->text();
        QLineEdit::keyPressEvent(event);
    }
};
} // namespace

class tst_Pacer : public QObject {
    Q_OBJECT
private slots:
    void waitRunsNoTimerOfTheProgram();
    void inputComesAfterTheStepInOrder_data();
    void inputComesAfterTheStepInOrder();
    void keyForAWindowThatWentGoesToTheKeyboard();
    void modalBoxTakesItsOwnInputOnly();
};

void tst_Pacer::waitRunsNoTimerOfTheProgram() {
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    QElapsedTimer t;
    t.start();
    Services::pacer().Sleep(30);
    Services::pacer().DoEvents();
    QCOMPARE(ticks, 0);
    QVERIFY(t.elapsed() >= 29);
    // Held, not lost: the timer goes on once the wait is over.
    QTRY_VERIFY_WITH_TIMEOUT(ticks > 0, EventTimeoutMs);
}

void tst_Pacer::inputComesAfterTheStepInOrder_data() {
    QTest::addColumn<int>("sleepMs");
    // A pause, and the single look at pending events (the type-ahead's and
    // the progress window's).
    QTest::newRow("sleep") << 30;
    QTest::newRow("do events") << 0;
}

void tst_Pacer::inputComesAfterTheStepInOrder() {
    QFETCH(int, sleepMs);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new StepBox;
    auto* button = new QPushButton(QStringLiteral("Go"));
    layout->addWidget(box);
    layout->addWidget(button);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, EventTimeoutMs));
    connect(button, &QPushButton::clicked, box, [box] { box->log << QStringLiteral("click"); });
    int steps = 0;
    box->step = [&] {
        ++steps;
        // Twice: input given back after one wait is kept again by the next.
        sleepMs ? Services::pacer().Sleep(sleepMs) : Services::pacer().DoEvents();
        Services::pacer().DoEvents();
    };
    PostKey(box, Qt::Key_Return, QStringLiteral("\r"));
    PostKey(box, Qt::Key_A, QStringLiteral("a"));
    PostClick(button);
    PostKey(box, Qt::Key_Return, QStringLiteral("\r"));
    PostKey(box, Qt::Key_B, QStringLiteral("b"));
    const QStringList all{"step begins", "step ends", "a", "click",
                          "step begins", "step ends", "b"};
    QTRY_COMPARE_WITH_TIMEOUT(box->log, all, EventTimeoutMs);
    QCOMPARE(steps, 2);
    QCOMPARE(box->text(), QStringLiteral("ab"));
    QCOMPARE(HeldInput::Waiting(), 0);
}

// A step that closes the window a key was typed into (a verse window that
// closes once it projected): the key goes where the keyboard is afterwards.
void tst_Pacer::keyForAWindowThatWentGoesToTheKeyboard() {
    QWidget first, second;
    auto* closing = new StepBox;
    (new QVBoxLayout(&first))->addWidget(closing);
    auto* staying = new StepBox;
    (new QVBoxLayout(&second))->addWidget(staying);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second, EventTimeoutMs));
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first, EventTimeoutMs));
    closing->step = [&] {
        first.hide();
        second.activateWindow();
        staying->setFocus();
        Services::pacer().Sleep(20);
    };
    PostKey(closing, Qt::Key_Return, QStringLiteral("\r"));
    PostKey(closing, Qt::Key_6, QStringLiteral("6"));
    QTRY_COMPARE_WITH_TIMEOUT(staying->log, QStringList{"6"}, EventTimeoutMs);
    QCOMPARE(closing->log, (QStringList{"step begins", "step ends"}));
}

// While a box shows, only it takes input; the other windows' waits until it
// closes, then comes in order.
void tst_Pacer::modalBoxTakesItsOwnInputOnly() {
    QWidget window;
    auto* console = new StepBox;
    (new QVBoxLayout(&window))->addWidget(console);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, EventTimeoutMs));
    QDialog box(&window);
    auto* answer = new StepBox;
    (new QVBoxLayout(&box))->addWidget(answer);
    box.setModal(true);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, EventTimeoutMs));
    PostKey(console, Qt::Key_X, QStringLiteral("x"));
    PostKey(answer, Qt::Key_Y, QStringLiteral("y"));
    PostKey(console, Qt::Key_Z, QStringLiteral("z"));
    QTRY_COMPARE_WITH_TIMEOUT(answer->log, QStringList{"y"}, EventTimeoutMs);
    QCOMPARE(console->log, QStringList());
    QCOMPARE(HeldInput::Waiting(), 4);
    box.hide();
    QTRY_COMPARE_WITH_TIMEOUT(console->log, (QStringList{"x", "z"}), EventTimeoutMs);
}

QTEST_MAIN(tst_Pacer)
#include "tst_pacer.moc"
