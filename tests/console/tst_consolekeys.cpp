#include "tests/console/ConsoleRig.h"

#include "core/CStopWatch.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "songs/clsQue.h"

#include <QTest>

using L = SongFileLayout;

// The console's hot keys typed into its controls as an operator types them:
// the key reaches the hot keys before the control with the focus.
namespace {
const QString Amazing = QStringLiteral("Amazing Grace");
const QString Abide = QStringLiteral("Abide with Me");

class StoppedClock : public Clock {
public:
    qint64 Milliseconds() override { return 5000; }
};

// Amazing Grace with its known parts; Abide with Me with two verses.
class KeysRig : public ConsoleRig {
public:
    KeysRig() {
        clsQue::Instance().Clear();
        KnownParts();
        EditSong(SongFile(), Abide, {{L::Verse(1), "x1"}, {L::Verse(2), "x2"}});
        console->show();
        QVERIFY(QTest::qWaitForWindowActive(console.get()));
        Open();
    }
    ~KeysRig() {
        clsQue::Instance().Clear();
        clsQue::Instance().SetFileName(QString());
    }
    // Types the key into the control, with the focus there first.
    void Type(QWidget* control, int key, int modifiers = 0) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    QString Shown() const { return clsProjector::Instance().CurrentText().trimmed(); }
};
} // namespace

class tst_ConsoleKeys : public QObject {
    Q_OBJECT
private slots:
    void partKeys_data();
    void partKeys();
    void partKeyWithoutSong();
    void keypad_data();
    void keypad();
    void keypadActsWhateverItsButton();
    void keypadWhileNextQueueBlinks();
    void enterPerFocus_data();
    void enterPerFocus();
    void enterOnPartBoxKeepsItsFocus();
    void escapeWithFlashOpen();
    void arrowsNudgeAPlayingMacro();
};

void tst_ConsoleKeys::partKeys_data() {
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

void tst_ConsoleKeys::partKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    QFETCH(int, verseScroll);
    KeysRig rig;
    rig.OpenSong(Amazing);
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    rig.Type(ui.lstSongList, key, modifiers);
    QCOMPARE(rig.Shown(), shown);
    QCOMPARE(ui.scrStanza->value(), verseScroll < 0 ? ui.scrStanza->maximum() : verseScroll);
    // A part key never moves the play order.
    QCOMPARE(lc.Song.NextTextIndex, 0);
}

void tst_ConsoleKeys::partKeyWithoutSong() {
    KeysRig rig;
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    rig.Type(ui.txtZoom, Qt::Key_F3, Qt::ControlModifier);
    rig.Type(ui.txtZoom, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(rig.Shown(), QString());
    QCOMPARE(lc.Song.DisplayedText, QString());
}

void tst_ConsoleKeys::keypad_data() {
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

// A keypad key is used up: no digit reaches the type-ahead box, and what it
// held goes too.
void tst_ConsoleKeys::keypad() {
    QFETCH(int, key);
    QFETCH(bool, nextPartEnabled);
    QFETCH(QString, shown);
    QFETCH(int, nextTextIndex);
    QFETCH(QString, zoomAfter);
    KeysRig rig;
    rig.OpenSong(Amazing);
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    ui.cmdNextFull->setEnabled(nextPartEnabled);
    ui.txtZoom->setText(QStringLiteral("ab"));
    rig.Type(ui.txtZoom, key, Qt::KeypadModifier);
    QCOMPARE(ui.txtZoom->text(), zoomAfter);
    QCOMPARE(rig.Shown(), shown);
    QCOMPARE(lc.Song.NextTextIndex, nextTextIndex);
}

// Keypad 5 and 0 press freeze and "Clear all" whatever their buttons; keypad
// 1 presses "Clear words" only while it is enabled; 6 steps a page.
void tst_ConsoleKeys::keypadActsWhateverItsButton() {
    KeysRig rig;
    rig.OpenSong(Amazing);
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    clsProjector& p = clsProjector::Instance();
    c.cmdNextFull_Click();
    c.cmdNextFull_Click();
    c.cmdNextFull_Click();
    QCOMPARE(rig.Shown(), QStringLiteral("b1"));
    rig.Type(ui.txtZoom, Qt::Key_6, Qt::KeypadModifier);
    QCOMPARE(rig.Shown(), QStringLiteral("b2"));
    for (QPushButton* b : {ui.cmdFreeze, ui.cmdClear, ui.cmdClearWords})
        b->setEnabled(false);
    rig.Type(ui.txtZoom, Qt::Key_1, Qt::KeypadModifier);
    QVERIFY(!p.WordsCleared());
    rig.Type(ui.txtZoom, Qt::Key_5, Qt::KeypadModifier);
    QVERIFY(p.Frozen());
    QVERIFY(lc.Frozen);
    rig.Type(ui.lstSongList, Qt::Key_0, Qt::KeypadModifier);
    QVERIFY(p.Cleared());
    rig.Type(ui.lstSongList, Qt::Key_5, Qt::KeypadModifier);
    QVERIFY(!p.Frozen());
    ui.cmdClearWords->setEnabled(true);
    rig.Type(ui.txtZoom, Qt::Key_1, Qt::KeypadModifier);
    QVERIFY(p.WordsCleared());
}

// On the last part ">>" blinks without its caption while another queue item
// follows; it is enabled, so keypad 2 opens and projects that item.
void tst_ConsoleKeys::keypadWhileNextQueueBlinks() {
    KeysRig rig;
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    rig.QueueSongs({Amazing, Abide});
    for (int i = 0; i < 3; ++i)
        c.cmdNextFull_Click();
    c.tmrFlashNextSong_Timer();
    if (!ui.cmdNextFull->text().isEmpty())
        c.tmrFlashNextSong_Timer();
    QCOMPARE(ui.cmdNextFull->text(), QString());
    rig.Type(ui.txtZoom, Qt::Key_2, Qt::KeypadModifier);
    QCOMPARE(lc.Song.CurrentSongTitle, Abide);
    QCOMPARE(rig.Shown(), QStringLiteral("x1"));
}

void tst_ConsoleKeys::enterPerFocus_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("emptySongList");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("queueOpenings");
    QTest::newRow("queue list") << "lstQueList" << false << Abide << 1;
    QTest::newRow("song list") << "lstSongList" << false << Amazing << 0;
    QTest::newRow("type-ahead box") << "txtZoom" << false << Amazing << 0;
    QTest::newRow("type-ahead box, no songs") << "txtZoom" << true << "" << 0;
    QTest::newRow("categories box") << "cboCategories" << false << "" << 0;
}

// Enter opens what has the focus, once: a queue of Amazing Grace and Abide
// with Me with the second selected, and Amazing Grace chosen in the song
// list.
void tst_ConsoleKeys::enterPerFocus() {
    QFETCH(QString, focus);
    QFETCH(bool, emptySongList);
    QFETCH(QString, current);
    QFETCH(int, queueOpenings);
    KeysRig rig;
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    rig.QueueSongs({Amazing, Abide});
    lc.ClearCurrentSong();
    ui.lstQueList->setCurrentItem(ui.lstQueList->topLevelItem(1));
    ui.lstSongList->setCurrentRow(lc.SongList.Titles.indexOf(Amazing));
    if (emptySongList)
        ui.lstSongList->clear();
    ui.mnuRecordMacro->setChecked(true);
    rig.Type(c.findChild<QWidget*>(focus), Qt::Key_Return);
    QCOMPARE(lc.Song.CurrentSongTitle, current);
    // The queue item opened moves the focus on to the type-ahead box: Enter
    // still opened only what had the focus when it was pressed.
    QCOMPARE(lc.MacroEvents.filter(QStringLiteral("Queue list")).size(), queueOpenings);
    QCOMPARE(lc.MacroEvents.filter(QStringLiteral("Song list")).size(),
             int(!current.isEmpty() && !queueOpenings));
    ui.mnuRecordMacro->setChecked(false);
}

void tst_ConsoleKeys::enterOnPartBoxKeepsItsFocus() {
    KeysRig rig;
    rig.OpenSong(Amazing);
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    for (auto [box, shown, tag] : {std::tuple{ui.txtStanza[1], "b1", &lc.GotFocus.Stanza[1]},
                                   std::tuple{ui.txtRefrain[0], "c1", &lc.GotFocus.Refrain[0]}}) {
        rig.Type(box, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(rig.Shown(), QString::fromLatin1(shown));
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(*tag);
    }
}

// Escape with the Flash window open closes it and nothing else; the next
// Escape ends the recording, then the playback.
void tst_ConsoleKeys::escapeWithFlashOpen() {
    KeysRig rig;
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    lc.PlayFlash = true;
    ui.mnuRecordMacro->setChecked(true);
    ui.mnuPlayMacro->setChecked(true);
    rig.Type(ui.lstSongList, Qt::Key_Escape);
    QVERIFY(!lc.PlayFlash);
    QVERIFY(ui.mnuRecordMacro->isChecked());
    QVERIFY(ui.mnuPlayMacro->isChecked());
    QVERIFY(rig.prompter.Questions().empty());
    rig.prompter.AnswerMsgBox(vbOK);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.Type(ui.lstSongList, Qt::Key_Escape);
    QCOMPARE(rig.prompter.Questions().size(), size_t(2));
    QVERIFY(rig.prompter.Questions()[0].text.contains(QStringLiteral("macro recorder")));
    QVERIFY(rig.prompter.Questions()[1].text.contains(QStringLiteral("macro player")));
    QVERIFY(!ui.mnuRecordMacro->isChecked());
    QVERIFY(!ui.mnuPlayMacro->isChecked());
}

void tst_ConsoleKeys::arrowsNudgeAPlayingMacro() {
    StoppedClock clock;
    Services::SetClock(&clock);
    KeysRig rig;
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    rig.Type(ui.lstSongList, Qt::Key_Left);
    QVERIFY(!lc.MacroTimer);
    ui.mnuPlayMacro->setChecked(true);
    for (int i = 0; i < 3; ++i)
        rig.Type(ui.lstSongList, Qt::Key_Left);
    QCOMPARE(lc.MacroTimer->Elapsed(), qint64(-300));
    rig.Type(ui.lstSongList, Qt::Key_Right);
    QCOMPARE(lc.MacroTimer->Elapsed(), qint64(-200));
    // With NumLock off the keypad's 4 is the Left arrow, and nudges too.
    rig.Type(ui.lstSongList, Qt::Key_Left, Qt::KeypadModifier);
    QCOMPARE(lc.MacroTimer->Elapsed(), qint64(-300));
    // With NumLock on it is keypad 4, a page step, and leaves the macro alone.
    rig.Type(ui.lstSongList, Qt::Key_4, Qt::KeypadModifier);
    QCOMPARE(lc.MacroTimer->Elapsed(), qint64(-300));
    ui.mnuPlayMacro->setChecked(false);
    Services::SetClock(nullptr);
}

QTEST_MAIN(tst_ConsoleKeys)
#include "tst_consolekeys.moc"
