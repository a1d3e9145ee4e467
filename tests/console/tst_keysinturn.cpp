#include "core/PresentationLink.h"
#include "core/QueueVerseItems.h"
#include "platform/HeldInput.h"
#include "tests/console/ConsoleRig.h"
#include "tests/console/StepClock.h"
#include "tests/support/TypingPacer.h"
#include "tests/support/Waits.h"
#include "verses/frmBVerse.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

// Keys the operator presses while a step of the console runs (a transition,
// a passage coming up) wait for the step: none runs inside it, none is lost,
// and they are carried out after it in the order they were pressed.
namespace {
// Notes each key that reaches a control while a wait runs: a step inside
// the one that waits.
class InsideWaits : public QObject {
public:
    explicit InsideWaits(const TypingPacer& pacer) : m_pacer(pacer) {}
    int keys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && m_pacer.waiting)
            ++keys;
        return false;
    }

private:
    const TypingPacer& m_pacer;
};

void PressKeypad(QWidget* to, Qt::Key key) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(to, new QKeyEvent(type, key, Qt::KeypadModifier));
}

ConsoleRelays& NoPanel() {
    static ConsoleRelays relays;
    return relays;
}

// Amazing Grace open in the console, on the screen with the focus in the
// type-ahead box, effects on and the projector's clock standing still.
struct TurnRig : ConsoleRig {
    StepClock clock;
    TypingPacer pacer;
    InsideWaits inside{pacer};
    ConsoleUi ui{*console};

    TurnRig() {
        KnownParts();
        clsOptions& o = clsOptions::Instance();
        o.Misc.TransitionsEnabled = true;
        o.Misc.TransitionDefaultSong = Transition(QStringLiteral("Iris Out 15 0 None --- 10"));
        o.Misc.TransitionBibleVerse = Transition(QStringLiteral("Iris Out 15 0 None --- 10"));
        console->show();
        QApplication::setActiveWindow(console.get());
        QVERIFY(QTest::qWaitForWindowActive(console.get(), EventTimeoutMs));
        Open();
        OpenSong(QStringLiteral("Amazing Grace"));
        ui.txtZoom->setFocus();
        for (QWidget* w : console->findChildren<QWidget*>())
            w->installEventFilter(&inside);
    }
    QString Shown() const { return clsProjector::Instance().CurrentText().trimmed(); }
};
} // namespace

class tst_KeysInTurn : public QObject {
    Q_OBJECT
private slots:
    void keysDuringATransition();
    void keyDuringAPassageComingUp();
    void keypadInTheVerseWindowDrivesTheConsole();
};

// Keypad 2 projects verse 1 with an effect; keypad 2, 2 and 6 pressed while
// it comes up show the chorus, verse 2 and its second page, after it.
void tst_KeysInTurn::keysDuringATransition() {
    TurnRig rig;
    rig.pacer.atFirstWait = [&rig] {
        PressKeypad(rig.ui.txtZoom, Qt::Key_2);
        PressKeypad(rig.ui.txtZoom, Qt::Key_2);
        PressKeypad(rig.ui.txtZoom, Qt::Key_6);
    };
    PressKeypad(rig.ui.txtZoom, Qt::Key_2);
    QTRY_COMPARE_WITH_TIMEOUT(rig.Shown(), QStringLiteral("b2"), EventTimeoutMs);
    QVERIFY(rig.pacer.Typed());
    QCOMPARE(rig.inside.keys, 0);
    // The last key's release too comes in its turn.
    QTRY_COMPARE_WITH_TIMEOUT(HeldInput::Waiting(), 0, EventTimeoutMs);
}

// A passage projected from the verse window, which closes once it projected:
// keypad 6 pressed in that window while the passage comes up turns its page
// once it is up, from the console that has the keyboard then.
void tst_KeysInTurn::keyDuringAPassageComingUp() {
    TurnRig rig;
    clsOptions::Instance().Misc.CloseBverseWindow = true;
    QueueVerseItems::StandIn noQueue;
    PresentationLink::StandIn noSlides;
    QPointer<frmBVerse> verses = new frmBVerse(NoPanel(), RigLinks(), noQueue, noSlides);
    verses->Projection().UseEngine(&clsProjector::Instance());
    verses->Init(1);
    verses->show();
    QApplication::setActiveWindow(verses);
    QVERIFY(QTest::qWaitForWindowActive(verses, EventTimeoutMs));
    QStringList passage{QStringLiteral("Psalms 119:1-40")};
    for (int i = 1; i <= 40; ++i)
        passage << QStringLiteral("%1 Blessed are the undefiled in the way").arg(i);
    verses->SetVerseText(passage.join(QStringLiteral("\r\n")));
    QWidget* typedInto = QApplication::focusWidget();
    QVERIFY(typedInto && typedInto->window() == verses);
    // The window manager gives the keyboard back to the console as the verse
    // window closes.
    struct GivesBack : QObject {
        TurnRig& rig;
        explicit GivesBack(TurnRig& r) : rig(r) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Hide) {
                QApplication::setActiveWindow(rig.console.get());
                rig.ui.txtZoom->setFocus();
            }
            return false;
        }
    } givesBack(rig);
    verses->installEventFilter(&givesBack);
    rig.pacer.atFirstWait = [typedInto] { PressKeypad(typedInto, Qt::Key_6); };
    // As Alt+P on Project: a step of the event loop.
    QMetaObject::invokeMethod(
        verses, [verses] { verses->cmdProject_Click(); }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(!verses, EventTimeoutMs);
    QVERIFY(rig.pacer.Typed());
    QTRY_COMPARE_WITH_TIMEOUT(int(clsProjector::Instance().CurrentPiece()), 2, EventTimeoutMs);
    QVERIFY(rig.Shown().contains(QStringLiteral("Blessed")));
    QCOMPARE(rig.inside.keys, 0);
}

// The verse window opened to project a passage, the keyboard in its
// passage box: keypad 0 clears the projector from the console, and not a
// digit is typed, so Project would put the passage up as it was.
void tst_KeysInTurn::keypadInTheVerseWindowDrivesTheConsole() {
    TurnRig rig;
    clsOptions::Instance().Misc.TransitionsEnabled = false;
    PressKeypad(rig.ui.txtZoom, Qt::Key_2);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.Shown().isEmpty(), EventTimeoutMs);
    QVERIFY(!clsProjector::Instance().Cleared());
    QueueVerseItems::StandIn noQueue;
    PresentationLink::StandIn noSlides;
    QPointer<frmBVerse> verses = new frmBVerse(NoPanel(), RigLinks(), noQueue, noSlides);
    verses->Init(1);
    verses->show();
    QApplication::setActiveWindow(verses);
    QVERIFY(QTest::qWaitForWindowActive(verses, EventTimeoutMs));
    const QString passage = QStringLiteral("Genesis 1:1-8");
    verses->SetVerseText(passage);
    verses->Form().txtVerse->setFocus();
    PressKeypad(verses->Form().txtVerse, Qt::Key_0);
    QTRY_VERIFY_WITH_TIMEOUT(clsProjector::Instance().Cleared(), EventTimeoutMs);
    QCOMPARE(verses->VerseText(), passage);
    delete verses.data();
}

QTEST_MAIN(tst_KeysInTurn)
#include "tst_keysinturn.moc"
