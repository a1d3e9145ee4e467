#include "console/MacroPlayer.h"
#include "tests/console/ConsoleRig.h"

#include "core/CStopWatch.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "projector/ConsoleHotKeys.h"
#include "songs/clsQue.h"

#include <QTest>

// The console's hot key steps on the controller: each key as the key
// preview hands it on from the control that has the focus.
using L = SongFileLayout;
using B = ConsoleView::Button;
using M = ConsoleView::Mode;
using Row = SongParts::Row;

namespace {
const QString Amazing = QStringLiteral("Amazing Grace");
const QString Abide = QStringLiteral("Abide with Me");

class StoppedClock : public Clock {
public:
    qint64 Milliseconds() override { return 5000; }
};

// Amazing Grace with its known parts; Abide with Me with two verses.
class KeyboardRig : public LiveConsoleRig {
public:
    KeyboardRig() {
        clsQue::Instance().Clear();
        KnownParts();
        EditSong(SongFile(), Abide, {{L::Verse(1), "x1"}, {L::Verse(2), "x2"}});
        Open();
    }
    ~KeyboardRig() {
        clsQue::Instance().Clear();
        clsQue::Instance().SetFileName(QString());
    }
    // A Qt key through the hot keys; true when they used it up.
    bool Type(int key, int modifiers = 0) {
        const ConsoleHotKeys::Key k = ConsoleHotKeys::FromQt(key, Qt::KeyboardModifiers(modifiers));
        int code = k.KeyCode;
        console->Form_KeyDown(code, k.Shift);
        return k.KeyCode != ConsoleHotKeys::None && code == ConsoleHotKeys::None;
    }
    QString Shown() const { return clsProjector::Instance().CurrentText().trimmed(); }
};
} // namespace

class tst_ConsoleKeyboard : public QObject {
    Q_OBJECT
private slots:
    void partKeys_data();
    void partKeys();
    void partKeyWithoutSong();
    void keypad_data();
    void keypad();
    void keypadActsWhateverItsButton();
    void keypadWhileNextQueueBlinks();
    void partKeyAtTheEndOfTheService();
    void escapeWithFlashOpen();
    void arrowsNudgeAPlayingMacro();
};

void tst_ConsoleKeyboard::partKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("verseScroll");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+2") << int(Qt::Key_2) << ctrl << "b1" << 1;
    QTest::newRow("Ctrl+3") << int(Qt::Key_3) << ctrl << "a3" << 1;
    QTest::newRow("Ctrl+F3") << int(Qt::Key_F3) << ctrl << "c1" << 1;
    QTest::newRow("Ctrl+F8") << int(Qt::Key_F8) << ctrl << "r1" << 1;
    // The song lacks verse 5: the boxes go to their last place, nothing
    // goes up.
    QTest::newRow("Ctrl+5") << int(Qt::Key_5) << ctrl << "" << -1;
    QTest::newRow("Ctrl+Shift+5") << int(Qt::Key_5) << ctrl + int(Qt::ShiftModifier) << "" << 1;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << ctrl << "" << 1;
    QTest::newRow("2 alone") << int(Qt::Key_2) << 0 << "" << 1;
}

void tst_ConsoleKeyboard::partKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    QFETCH(int, verseScroll);
    KeyboardRig rig;
    rig.OpenSong(Amazing);
    LiveConsole& c = *rig.console;
    rig.console->GotFocus().Mark(ConsoleFocus::Control::SongList, true);
    rig.Type(key, modifiers);
    QCOMPARE(rig.Shown(), shown);
    const int verses = int(Row::Verses);
    QCOMPARE(rig.view.scroll[verses], verseScroll < 0 ? rig.view.scrollMax[verses] : verseScroll);
    QCOMPARE(c.Position().Scroll(SongParts::Row::Verses), rig.view.scroll[verses]);
    // A part key never moves the play order.
    QCOMPARE(c.Position().Song().NextTextIndex, 0);
}

void tst_ConsoleKeyboard::partKeyWithoutSong() {
    KeyboardRig rig;
    LiveConsole& c = *rig.console;
    c.GotFocus().Mark(ConsoleFocus::Control::TypeAhead, true);
    rig.Type(Qt::Key_F3, Qt::ControlModifier);
    rig.Type(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(rig.Shown(), QString());
    QCOMPARE(c.Position().Song().DisplayedText, QString());
}

void tst_ConsoleKeyboard::keypad_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("nextPartEnabled");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("nextTextIndex");
    QTest::addColumn<QString>("zoomAfter");
    QTest::newRow("2, NumLock on") << int(Qt::Key_2) << true << "a1" << 1 << "";
    QTest::newRow("2 with >> disabled") << int(Qt::Key_2) << false << "" << 0 << "";
    QTest::newRow("6 on a one-page part") << int(Qt::Key_6) << true << "" << 0 << "";
    QTest::newRow("8 before the first part") << int(Qt::Key_8) << true << "" << 0 << "";
    // With NumLock off the keypad sends the arrows printed under its digits:
    // they are no hot keys and go on to the focused control.
    QTest::newRow("2, NumLock off") << int(Qt::Key_Down) << true << "" << 0 << "ab";
}

// A keypad key is used up, and what the type-ahead box held goes too.
void tst_ConsoleKeyboard::keypad() {
    QFETCH(int, key);
    QFETCH(bool, nextPartEnabled);
    QFETCH(QString, shown);
    QFETCH(int, nextTextIndex);
    QFETCH(QString, zoomAfter);
    KeyboardRig rig;
    rig.OpenSong(Amazing);
    LiveConsole& c = *rig.console;
    FakeConsoleView& ui = rig.view;
    ui.SetEnabled(B::NextFull, nextPartEnabled);
    ui.typeAhead = QStringLiteral("ab");
    c.GotFocus().Mark(ConsoleFocus::Control::TypeAhead, true);
    QCOMPARE(rig.Type(key, Qt::KeypadModifier), zoomAfter.isEmpty());
    QCOMPARE(ui.typeAhead, zoomAfter);
    QCOMPARE(rig.Shown(), shown);
    QCOMPARE(c.Position().Song().NextTextIndex, nextTextIndex);
}

// Keypad 5 and 0 press freeze and "Clear all" whatever their buttons; keypad
// 1 presses "Clear words" only while it is enabled; 6 steps a page.
void tst_ConsoleKeyboard::keypadActsWhateverItsButton() {
    KeyboardRig rig;
    rig.OpenSong(Amazing);
    LiveConsole& c = *rig.console;
    FakeConsoleView& ui = rig.view;
    clsProjector& p = clsProjector::Instance();
    c.cmdNextFull_Click();
    c.cmdNextFull_Click();
    c.cmdNextFull_Click();
    QCOMPARE(rig.Shown(), QStringLiteral("b1"));
    c.GotFocus().Mark(ConsoleFocus::Control::TypeAhead, true);
    rig.Type(Qt::Key_6, Qt::KeypadModifier);
    QCOMPARE(rig.Shown(), QStringLiteral("b2"));
    for (B b : {B::Freeze, B::Clear, B::ClearWords})
        ui.SetEnabled(b, false);
    rig.Type(Qt::Key_1, Qt::KeypadModifier);
    QVERIFY(!p.WordsCleared());
    rig.Type(Qt::Key_5, Qt::KeypadModifier);
    QVERIFY(p.Frozen());
    QVERIFY(c.Engine().Frozen());
    c.GotFocus().Mark(ConsoleFocus::Control::TypeAhead, false);
    c.GotFocus().Mark(ConsoleFocus::Control::SongList, true);
    rig.Type(Qt::Key_0, Qt::KeypadModifier);
    QVERIFY(p.Cleared());
    rig.Type(Qt::Key_5, Qt::KeypadModifier);
    QVERIFY(!p.Frozen());
    ui.SetEnabled(B::ClearWords, true);
    rig.Type(Qt::Key_1, Qt::KeypadModifier);
    QVERIFY(p.WordsCleared());
}

// On the last part ">>" blinks without its caption while another queue item
// follows; it is enabled, so keypad 2 opens and projects that item.
void tst_ConsoleKeyboard::keypadWhileNextQueueBlinks() {
    KeyboardRig rig;
    LiveConsole& c = *rig.console;
    FakeConsoleView& ui = rig.view;
    rig.QueueSongs({Amazing, Abide});
    for (int i = 0; i < 3; ++i)
        c.cmdNextFull_Click();
    c.tmrFlashNextSong_Timer();
    if (!ui.Caption(B::NextFull).isEmpty())
        c.tmrFlashNextSong_Timer();
    QCOMPARE(ui.Caption(B::NextFull), QString());
    c.GotFocus().Mark(ConsoleFocus::Control::TypeAhead, true);
    rig.Type(Qt::Key_2, Qt::KeypadModifier);
    QCOMPARE(c.Position().Song().CurrentSongTitle, Abide);
    QCOMPARE(rig.Shown(), QStringLiteral("x1"));
}

// On the last song of the queue, past its last part, ">>" is off and stays
// off after a part key projects a part (the key moves no place in the play
// order): keypad 2 then does nothing, while "<<" goes back from the end.
void tst_ConsoleKeyboard::partKeyAtTheEndOfTheService() {
    KeyboardRig rig;
    LiveConsole& c = *rig.console;
    FakeConsoleView& ui = rig.view;
    rig.QueueSongs({Amazing, Abide});
    for (int i = 0; i < 20 && ui.Enabled(B::NextFull); ++i)
        c.cmdNextFull_Click();
    QCOMPARE(c.Position().Song().CurrentSongTitle, Abide);
    const int end = c.Position().Song().NextTextIndex;
    QVERIFY(end > 2);
    QVERIFY(!ui.Enabled(B::NextFull));
    rig.Type(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(rig.Shown(), QStringLiteral("x1"));
    QVERIFY(!ui.Enabled(B::NextFull));
    rig.Type(Qt::Key_2, Qt::KeypadModifier);
    QCOMPARE(rig.Shown(), QStringLiteral("x1"));
    QCOMPARE(c.Position().Song().NextTextIndex, end);
    rig.Type(Qt::Key_8, Qt::KeypadModifier);
    QCOMPARE(c.Position().Song().NextTextIndex, end - 1);
    QVERIFY(ui.Enabled(B::NextFull));
    QVERIFY(rig.prompter.Questions().empty());
}

// Escape with the Flash window open closes it and nothing else; the next
// Escape ends the recording, then the playback.
void tst_ConsoleKeyboard::escapeWithFlashOpen() {
    KeyboardRig rig;
    LiveConsole& c = *rig.console;
    FakeConsoleView& ui = rig.view;
    c.Marks().SetPlayFlash(true);
    c.Modes().TakeTick(M::RecordMacro, true);
    c.Modes().TakeTick(M::PlayMacro, true);
    c.GotFocus().Mark(ConsoleFocus::Control::SongList, true);
    QVERIFY(rig.Type(Qt::Key_Escape));
    QVERIFY(!c.Marks().PlayFlash());
    QVERIFY(c.Modes().RecordMacro());
    QVERIFY(c.Modes().PlayMacro());
    QVERIFY(rig.prompter.Questions().empty());
    // The recording ends and offers to save (cancelled here); the playback
    // is asked to stop at its next check.
    rig.prompter.AnswerCancel();
    rig.Type(Qt::Key_Escape);
    QCOMPARE(rig.prompter.FileDialogs().size(), size_t(1));
    QCOMPARE(rig.prompter.FileDialogs()[0].Title, QStringLiteral("Save macro as..."));
    QVERIFY(!c.Modes().RecordMacro() && !ui.ticks[M::RecordMacro]);
    QVERIFY(c.Player().StopRequested());
}

void tst_ConsoleKeyboard::arrowsNudgeAPlayingMacro() {
    StoppedClock clock;
    Services::SetClock(&clock);
    KeyboardRig rig;
    LiveConsole& c = *rig.console;
    c.GotFocus().Mark(ConsoleFocus::Control::SongList, true);
    rig.Type(Qt::Key_Left);
    QVERIFY(!c.Tape().HasStopwatch());
    c.Modes().TakeTick(M::PlayMacro, true);
    for (int i = 0; i < 3; ++i)
        rig.Type(Qt::Key_Left);
    QCOMPARE(c.Tape().Stopwatch().Elapsed(), qint64(-300));
    rig.Type(Qt::Key_Right);
    QCOMPARE(c.Tape().Stopwatch().Elapsed(), qint64(-200));
    // With NumLock off the keypad's 4 is the Left arrow, and nudges too.
    rig.Type(Qt::Key_Left, Qt::KeypadModifier);
    QCOMPARE(c.Tape().Stopwatch().Elapsed(), qint64(-300));
    // With NumLock on it is keypad 4, a page step, and leaves the macro alone.
    rig.Type(Qt::Key_4, Qt::KeypadModifier);
    QCOMPARE(c.Tape().Stopwatch().Elapsed(), qint64(-300));
    c.Modes().TakeTick(M::PlayMacro, false);
    Services::SetClock(nullptr);
}

QTEST_MAIN(tst_ConsoleKeyboard)
#include "tst_consolekeyboard.moc"
