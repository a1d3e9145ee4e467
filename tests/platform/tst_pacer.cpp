#include "platform/HeldInput.h"
#include "platform/Pacer.h"
#include "platform/Services.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <unistd.h>

namespace {
// Keys as the window system would hand them over: posted, so that the
// program's event loop, or a wait inside a step, delivers them.
void PostKey(QObject* to, Qt::Key key, const QString& text) {
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

void PostKeyWith(QObject* to, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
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
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override {
        log << QStringLiteral("drop ") + event->mimeData()->text();
        event->acceptProposedAction();
    }
};

// The waits a step takes, each as the program takes it: a transition's
// pause, the console's opening (the window system's pending work once), a
// save's or a slide import's progress window with its Cancel, a wait for a
// launched program or help's opener, help's end (the keys typed meanwhile
// dropped), a slide import that leaves the projector alone (its keys read
// meanwhile), and a box the step shows.
enum class Wait { Sleep, DoEvents, Progress, Until, DropInput, ProjectorFree, Box };

// Work that the window system hands over during a wait, and which runs
// inside it: here, what asks for a box (a window's activation telling of a
// song list cut, say).
class InsideTheWait : public QObject {
public:
    static QEvent::Type Type() {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    std::function<void()> work;

protected:
    bool event(QEvent* event) override {
        if (event->type() != Type())
            return QObject::event(event);
        work();
        return true;
    }
};

// A box with one default button, as the prompter's boxes have.
class AnswerBox : public QDialog {
public:
    explicit AnswerBox(QWidget* parent) : QDialog(parent) {
        auto* ok = new QPushButton(QStringLiteral("OK"));
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        (new QVBoxLayout(this))->addWidget(ok);
        setModal(true);
    }
};

// Answers the box by Return once it shows: a key as the window system hands
// it over, from a timer of the test's own that runs in the box's loop.
void AnswerByReturnOnceShown(AnswerBox* box) {
    auto* look = new QTimer(box);
    look->setInterval(10);
    QObject::connect(look, &QTimer::timeout, box, [box, look] {
        if (!box->isVisible())
            return;
        look->stop();
        PostKey(box, Qt::Key_Return, QStringLiteral("\r"));
    });
    look->start();
}

// Runs the wait of the kind given, in which the work posted to inside runs
// (as the window system hands it over).
void RunWait(Wait kind, QWidget* window, InsideTheWait* inside) {
    QCoreApplication::postEvent(inside, new QEvent(InsideTheWait::Type()));
    Pacer& pacer = Services::pacer();
    switch (kind) {
    case Wait::Sleep:
        pacer.Sleep(30);
        break;
    case Wait::DoEvents:
        pacer.DoEvents();
        break;
    case Wait::Progress: {
        QWidget progress(window, Qt::Dialog);
        progress.show();
        pacer.DoEventsFor(&progress);
        break;
    }
    case Wait::Until: {
        int looks = 0;
        pacer.WaitUntil([&looks] { return ++looks > 3; }, EventTimeoutMs);
        break;
    }
    case Wait::DropInput:
        pacer.DropInput();
        break;
    case Wait::ProjectorFree: {
        const HeldInput::ProjectorFree free;
        pacer.Sleep(30);
        break;
    }
    case Wait::Box: {
        AnswerBox box(window);
        AnswerByReturnOnceShown(&box);
        box.exec();
        break;
    }
    }
}

// A window with a box whose Enter runs a step that takes a wait, and the
// work that runs inside the wait. Its projector keys act on nothing: in a
// wait that leaves the projector alone they are read, and held.
struct WaitScene {
    WaitScene() {
        (new QVBoxLayout(&window))->addWidget(box);
        window.show();
        HeldInput::ProjectorKeys(&projector, [](QKeyCombination) { return false; });
    }
    // Return on the box runs its step: first what is given, then a key typed
    // to the window, then the wait.
    void RunStep(Wait kind, std::function<void()> first = {}) {
        box->step = [this, kind, first] {
            if (first)
                first();
            PostKey(box, Qt::Key_A, QStringLiteral("a"));
            RunWait(kind, &window, &inside);
        };
        PostKey(box, Qt::Key_Return, QStringLiteral("\r"));
    }
    QWidget window;
    StepBox* box = new StepBox;
    QObject projector;
    InsideTheWait inside;
};

// Counts the timer's ticks as they come, before anything else sees them.
class TickCounter : public QObject {
public:
    explicit TickCounter(QObject* timer) : m_timer(timer) { qApp->installEventFilter(this); }
    int ticks = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_timer && event->type() == QEvent::Timer)
            ++ticks;
        return false;
    }

private:
    QObject* m_timer;
};
} // namespace

class tst_Pacer : public QObject {
    Q_OBJECT
private slots:
    void waitRunsNoTimerOfTheProgram();
    void socketSpeaksAfterTheWait();
    void inputComesAfterTheStepInOrder_data();
    void inputComesAfterTheStepInOrder();
    void keyForAWindowThatWentGoesToTheKeyboard();
    void modalBoxTakesItsOwnInputOnly();
    void boxKeepsTheClearKeyForTheConsole_data();
    void boxKeepsTheClearKeyForTheConsole();
    void keyThatWouldCloseAWindowIsDroppedOnceHeld_data();
    void keyThatWouldCloseAWindowIsDroppedOnceHeld();
    void dropAndPostedStepComeAfterTheWaitInOrder();
    void timersThatStartStepsWaitForTheBox_data();
    void timersThatStartStepsWaitForTheBox();
    void clearKeyActsAtOnceInAWaitThatLeavesTheProjector_data();
    void clearKeyActsAtOnceInAWaitThatLeavesTheProjector();
    void postedStepsComeAfterEveryKindOfWaitInOrder_data();
    void postedStepsComeAfterEveryKindOfWaitInOrder();
    void boxAskedForInsideEveryKindOfWaitTakesItsKeys_data();
    void boxAskedForInsideEveryKindOfWaitTakesItsKeys();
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

// Another copy of the program handing over a file, say: what its socket
// brings is read once the wait is over.
void tst_Pacer::socketSpeaksAfterTheWait() {
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    QCOMPARE(::write(ends[1], "x", 1), ssize_t(1));
    int reads = 0;
    {
        QSocketNotifier notifier(ends[0], QSocketNotifier::Read);
        connect(&notifier, &QSocketNotifier::activated, [&] {
            char c;
            if (::read(ends[0], &c, 1) == 1)
                ++reads;
        });
        Services::pacer().Sleep(30);
        Services::pacer().DoEvents();
        QCOMPARE(reads, 0);
        QVERIFY(notifier.isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(reads, 1, EventTimeoutMs);
    }
    ::close(ends[0]);
    ::close(ends[1]);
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

void tst_Pacer::boxKeepsTheClearKeyForTheConsole_data() {
    QTest::addColumn<bool>("boxTakesTyping");
    QTest::newRow("a message box") << false;
    QTest::newRow("a box with a line to fill in") << true;
}

// A box that waits for its answer while the operator works keeps keypad 0
// (Clear all) for the console rather than dropping it: the console takes it
// once the box is answered, in its turn. Where the box takes typing, the
// key is typed there.
void tst_Pacer::boxKeepsTheClearKeyForTheConsole() {
    QFETCH(bool, boxTakesTyping);
    QWidget window;
    auto* console = new StepBox;
    (new QVBoxLayout(&window))->addWidget(console);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, EventTimeoutMs));
    console->setFocus();
    const auto keypadZero = [](QKeyCombination pressed) {
        return pressed == QKeyCombination(Qt::KeypadModifier, Qt::Key_0);
    };
    HeldInput::KeysForConsole(&window, keypadZero);
    QDialog box(&window);
    auto* typed = new StepBox;
    QWidget* answer =
        boxTakesTyping ? static_cast<QWidget*>(typed) : new QPushButton(QStringLiteral("OK"));
    (new QVBoxLayout(&box))->addWidget(answer);
    box.setModal(true);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, EventTimeoutMs));
    PostKeyWith(answer, Qt::Key_0, Qt::KeypadModifier, QStringLiteral("0"));
    if (boxTakesTyping) {
        QTRY_COMPARE_WITH_TIMEOUT(typed->log, QStringList{"0"}, EventTimeoutMs);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(HeldInput::Waiting(), 1, EventTimeoutMs);
        delete typed;
    }
    QCoreApplication::processEvents();
    QCOMPARE(console->log, QStringList());
    box.hide();
    if (!boxTakesTyping)
        QTRY_COMPARE_WITH_TIMEOUT(console->log, QStringList{"0"}, EventTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(HeldInput::Waiting(), 0, EventTimeoutMs);
    QCOMPARE(console->log, boxTakesTyping ? QStringList() : QStringList{"0"});
    HeldInput::KeysForConsole(nullptr, {});
}

void tst_Pacer::keyThatWouldCloseAWindowIsDroppedOnceHeld_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("typedInTheStep");
    QTest::addColumn<bool>("dropped");
    const int none = int(Qt::NoModifier);
    const int alt = int(Qt::AltModifier);
    QTest::newRow("Escape on the window it closes")
        << int(Qt::Key_Escape) << none << true << true << true;
    QTest::newRow("its access key") << int(Qt::Key_E) << alt << true << true << true;
    QTest::newRow("Alt+F4 anywhere") << int(Qt::Key_F4) << alt << false << true << true;
    QTest::newRow("Escape on another window")
        << int(Qt::Key_Escape) << none << false << true << false;
    QTest::newRow("another key") << int(Qt::Key_Q) << alt << true << true << false;
    QTest::newRow("Escape typed after the step")
        << int(Qt::Key_Escape) << none << true << false << false;
}

// A key held by a step means what it meant when it was pressed, or nothing:
// once the step is over, one that would end the program or close the window
// acts on a moment that has passed.
void tst_Pacer::keyThatWouldCloseAWindowIsDroppedOnceHeld() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, marked);
    QFETCH(bool, typedInTheStep);
    QFETCH(bool, dropped);
    QWidget window;
    auto* box = new StepBox;
    (new QVBoxLayout(&window))->addWidget(box);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, EventTimeoutMs));
    if (marked)
        HeldInput::CloseKeys(&window, {QKeyCombination(Qt::Key_Escape),
                                       QKeyCombination(Qt::AltModifier, Qt::Key_E)});
    const auto type = [&] {
        PostKeyWith(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers), QStringLiteral("key"));
        PostKey(box, Qt::Key_A, QStringLiteral("a"));
    };
    box->step = [&] {
        if (typedInTheStep)
            type();
        Services::pacer().Sleep(20);
    };
    PostKey(box, Qt::Key_Return, QStringLiteral("\r"));
    if (!typedInTheStep)
        QTRY_COMPARE_WITH_TIMEOUT(box->log.size(), 2, EventTimeoutMs);
    if (!typedInTheStep)
        type();
    QStringList expected{"step begins", "step ends"};
    if (!dropped)
        expected << "key";
    expected << "a";
    QTRY_COMPARE_WITH_TIMEOUT(box->log, expected, EventTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(HeldInput::Waiting(), 0, EventTimeoutMs);
}

// A file dropped during a transition, and the work the program posts as a
// step of its own, wait for the step like keys, in the order they came; the
// drop keeps its data after the drag is over.
void tst_Pacer::dropAndPostedStepComeAfterTheWaitInOrder() {
    QWidget window;
    auto* box = new StepBox;
    box->setAcceptDrops(true);
    (new QVBoxLayout(&window))->addWidget(box);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, EventTimeoutMs));
    box->step = [&] {
        PostKey(box, Qt::Key_A, QStringLiteral("a"));
        Services::pacer().Sleep(20);
        {
            // As the window system hands a drag over during a wait.
            const HeldInput::Hold wait;
            QMimeData data;
            data.setText(QStringLiteral("Psalm 23"));
            const QPointF at(2, 2);
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QCoreApplication::sendEvent(box, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &drop);
        }
        HeldInput::PostStep(box, [box] { box->log << QStringLiteral("posted"); });
        PostKey(box, Qt::Key_B, QStringLiteral("b"));
        Services::pacer().Sleep(20);
        Services::pacer().DoEvents();
    };
    PostKey(box, Qt::Key_Return, QStringLiteral("\r"));
    const QStringList expected{"step begins", "step ends", "a", "drop Psalm 23", "posted", "b"};
    QTRY_COMPARE_WITH_TIMEOUT(box->log, expected, EventTimeoutMs);
    // A step posted with its window gone never runs.
    bool ran = false;
    {
        QObject context;
        HeldInput::PostStep(&context, [&ran] { ran = true; });
    }
    PostKey(box, Qt::Key_C, QStringLiteral("c"));
    QTRY_COMPARE_WITH_TIMEOUT(box->log.size(), expected.size() + 1, EventTimeoutMs);
    QVERIFY(!ran);
}

void tst_Pacer::timersThatStartStepsWaitForTheBox_data() {
    QTest::addColumn<bool>("modalWindow");
    QTest::newRow("modal window") << true;
    // A box of the prompter's that Qt may show natively.
    QTest::newRow("prompter's box") << false;
}

// While a box waits for its answer, a timer that starts steps (the
// hand-over's) does not fire: it fires once the box is answered. Others
// (this test's own answer, the windows' blinks) go on.
void tst_Pacer::timersThatStartStepsWaitForTheBox() {
    QFETCH(bool, modalWindow);
    QTimer steps;
    steps.setInterval(60);
    HeldInput::StartsSteps(&steps);
    int fired = 0;
    connect(&steps, &QTimer::timeout, [&] { ++fired; });
    const TickCounter ticks(&steps);
    QDialog box;
    box.setModal(true);
    std::optional<HeldInput::Box> prompterBox;
    QEventLoop prompterLoop;
    // The box is answered once the timer has come three times under it.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, [&] {
        if (ticks.ticks < 3)
            return;
        answer.stop();
        modalWindow ? box.accept() : prompterLoop.quit();
    });
    steps.start();
    answer.start();
    if (modalWindow) {
        box.exec();
    } else {
        prompterBox.emplace();
        prompterLoop.exec();
        prompterBox.reset();
    }
    QCOMPARE(fired, 0);
    QTRY_VERIFY_WITH_TIMEOUT(fired > 0, EventTimeoutMs);
}

void tst_Pacer::clearKeyActsAtOnceInAWaitThatLeavesTheProjector_data() {
    QTest::addColumn<bool>("projectorFree");
    QTest::newRow("slide import") << true;
    QTest::newRow("transition") << false;
}

// Clear all touches only what is projected: in a wait that leaves the
// projector alone it acts at once; in any other it waits its turn as keys do.
void tst_Pacer::clearKeyActsAtOnceInAWaitThatLeavesTheProjector() {
    QFETCH(bool, projectorFree);
    QWidget window;
    auto* box = new StepBox;
    (new QVBoxLayout(&window))->addWidget(box);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, EventTimeoutMs));
    QObject console;
    HeldInput::ProjectorKeys(&console, [box](QKeyCombination pressed) {
        if (pressed != QKeyCombination(Qt::KeypadModifier, Qt::Key_0))
            return false;
        box->log << QStringLiteral("blank");
        return true;
    });
    box->step = [&] {
        std::optional<HeldInput::ProjectorFree> free;
        if (projectorFree)
            free.emplace();
        PostKey(box, Qt::Key_A, QStringLiteral("a"));
        PostKeyWith(box, Qt::Key_0, Qt::KeypadModifier, QStringLiteral("0"));
        Services::pacer().Sleep(20);
        Services::pacer().Sleep(20);
    };
    PostKey(box, Qt::Key_Return, QStringLiteral("\r"));
    const QStringList expected = projectorFree
                                     ? QStringList{"step begins", "blank", "step ends", "a"}
                                     : QStringList{"step begins", "step ends", "a", "0"};
    QTRY_COMPARE_WITH_TIMEOUT(box->log, expected, EventTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(HeldInput::Waiting(), 0, EventTimeoutMs);
}

void tst_Pacer::boxAskedForInsideEveryKindOfWaitTakesItsKeys_data() {
    QTest::addColumn<int>("kind");
    // Whether the keys typed during the wait come after it (or go with it).
    QTest::addColumn<bool>("keysKept");
    QTest::newRow("transition's pause") << int(Wait::Sleep) << true;
    QTest::newRow("console's opening") << int(Wait::DoEvents) << true;
    QTest::newRow("progress window") << int(Wait::Progress) << true;
    QTest::newRow("launched program") << int(Wait::Until) << true;
    QTest::newRow("help's end") << int(Wait::DropInput) << false;
    QTest::newRow("slide import") << int(Wait::ProjectorFree) << true;
}

void tst_Pacer::postedStepsComeAfterEveryKindOfWaitInOrder_data() {
    boxAskedForInsideEveryKindOfWaitTakesItsKeys_data();
    QTest::newRow("box of the step") << int(Wait::Box) << true;
}

// The work the program posts for later (HeldInput::PostStep: a queued call,
// a next turn's work) during a wait of a step, or under the step's box, runs
// after it, in its turn among the keys typed meanwhile; never inside it.
void tst_Pacer::postedStepsComeAfterEveryKindOfWaitInOrder() {
    QFETCH(int, kind);
    QFETCH(bool, keysKept);
    WaitScene scene;
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window, EventTimeoutMs));
    StepBox* box = scene.box;
    InsideTheWait& inside = scene.inside;
    inside.work = [box] {
        HeldInput::PostStep(box, [box] { box->log << QStringLiteral("second"); });
    };
    scene.RunStep(Wait(kind), [box] {
        HeldInput::PostStep(box, [box] { box->log << QStringLiteral("first"); });
    });
    const QStringList expected =
        keysKept ? QStringList{"step begins", "step ends", "first", "a", "second"}
                 : QStringList{"step begins", "step ends", "first", "second"};
    QTRY_COMPARE_WITH_TIMEOUT(box->log, expected, EventTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(HeldInput::Waiting(), 0, EventTimeoutMs);
}

// A box asked for inside a wait of a step (the console's opening telling of
// a song list cut, a failure told while a slide deck is imported) is the step
// now: it takes its own keys, Return answers and closes it, and the wait goes
// on to its end. The keys typed to the other windows meanwhile wait for the
// step.
void tst_Pacer::boxAskedForInsideEveryKindOfWaitTakesItsKeys() {
    QFETCH(int, kind);
    QFETCH(bool, keysKept);
    WaitScene scene;
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window, EventTimeoutMs));
    StepBox* box = scene.box;
    InsideTheWait& inside = scene.inside;
    int answer = -1;
    bool closed = false;
    inside.work = [&] {
        box->log << QStringLiteral("box");
        AnswerBox asked(&scene.window);
        AnswerByReturnOnceShown(&asked);
        answer = asked.exec();
        closed = !asked.isVisible();
        box->log << QStringLiteral("answered");
    };
    scene.RunStep(Wait(kind));
    const QStringList expected =
        keysKept ? QStringList{"step begins", "box", "answered", "step ends", "a"}
                 : QStringList{"step begins", "box", "answered", "step ends"};
    QTRY_COMPARE_WITH_TIMEOUT(box->log, expected, EventTimeoutMs);
    QCOMPARE(answer, int(QDialog::Accepted));
    QVERIFY(closed);
    QTRY_COMPARE_WITH_TIMEOUT(HeldInput::Waiting(), 0, EventTimeoutMs);
}

QTEST_MAIN(tst_Pacer)
#include "tst_pacer.moc"
