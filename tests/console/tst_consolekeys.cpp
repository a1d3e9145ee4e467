#include "tests/console/ConsoleRig.h"

#include "songs/clsQue.h"

#include <QTest>

using L = SongFileLayout;

// The console's hot keys typed into its controls as an operator types them:
// the key reaches the hot keys before the control with the focus, and Enter
// acts on the control that had the focus when it was pressed. The steps of
// each key are tested on the controller (tst_consolekeyboard).
namespace {
const QString Amazing = QStringLiteral("Amazing Grace");
const QString Abide = QStringLiteral("Abide with Me");

// Amazing Grace with its known parts; Abide with Me with two verses.
class KeysRig : public ConsoleRig {
public:
    KeysRig() {
        clsQue::Instance().Clear();
        KnownParts();
        EditSong(SongFile(), Abide, {{L::Verse(1), "x1"}, {L::Verse(2), "x2"}});
        console->show();
        QVERIFY(QTest::qWaitForWindowActive(console.get(), 30000));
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
    void enterPerFocus_data();
    void enterPerFocus();
    void enterOnPartBoxKeepsItsFocus();
};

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
    ui.lstSongList->setCurrentRow(lc.SongList().Titles().indexOf(Amazing));
    if (emptySongList)
        ui.lstSongList->clear();
    ui.mnuRecordMacro->setChecked(true);
    rig.Type(c.findChild<QWidget*>(focus), Qt::Key_Return);
    QCOMPARE(lc.Position().Song().CurrentSongTitle, current);
    // The queue item opened moves the focus on to the type-ahead box: Enter
    // still opened only what had the focus when it was pressed.
    QCOMPARE(lc.Tape().Events().filter(QStringLiteral("Queue list")).size(), queueOpenings);
    QCOMPARE(lc.Tape().Events().filter(QStringLiteral("Song list")).size(),
             int(!current.isEmpty() && !queueOpenings));
    ui.mnuRecordMacro->setChecked(false);
}

void tst_ConsoleKeys::enterOnPartBoxKeepsItsFocus() {
    KeysRig rig;
    rig.OpenSong(Amazing);
    frmDisplayManager& c = *rig.console;
    const ConsoleUi ui(c);
    LiveConsole& lc = c.Console();
    using Control = ConsoleFocus::Control;
    for (auto [box, shown, control, index] :
         {std::tuple{ui.txtStanza[1], "b1", Control::Stanza, 1},
          std::tuple{ui.txtRefrain[0], "c1", Control::Refrain, 0}}) {
        rig.Type(box, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(rig.Shown(), QString::fromLatin1(shown));
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(lc.GotFocus().Has(control, index));
    }
}

QTEST_MAIN(tst_ConsoleKeys)
#include "tst_consolekeys.moc"
