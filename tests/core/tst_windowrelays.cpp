#include "core/ProjectorControlSwitchRelay.h"
#include "core/QueueVerseItemsRelay.h"
#include "core/SetupsLiveControlsRelay.h"
#include "core/SongProjectorSetupRelay.h"

#include <QTest>

namespace {
struct CountingSwitch : ProjectorControlSwitch {
    void mnuProjectorControl_Click() override { ++clicks; }
    int clicks = 0;
};

struct StoringQueue : QueueVerseItems {
    int AddVerseItem(const QString& text) override {
        added << text;
        return 7;
    }
    bool EditVerseItem(const QString& text) override {
        edited << text;
        return true;
    }
    QStringList added, edited;
};

// A console with a song of its own setup, every button enabled, and a note
// of what the setups window did to its controls.
struct SetupsConsole : SongProjectorSetup, SetupsLiveControls {
    bool SongSelected() const override { return true; }
    QString SongSetupFile() const override { return QStringLiteral("Hymns.prj"); }
    QString SongUseDefaultSetup() const override { return QStringLiteral("No"); }
    void SetLiveControlsEnabled(bool enabled) override { liveControls = enabled; }
    bool ButtonEnabled(LiveButton) const override { return true; }
    void SetButtonEnabled(LiveButton button, bool enabled) override {
        if (button == LiveButton::NextFull)
            nextFull = enabled;
    }
    void FocusConsole() override { ++focused; }
    bool liveControls = true;
    bool nextFull = true;
    int focused = 0;
};

enum class ConsoleState { NeverAttached, Attached, Gone };
} // namespace

Q_DECLARE_METATYPE(ConsoleState)

// The relays to the windows that exist only while they are open: a call
// reaches the window attached now, or the stand-in while there is none.
class tst_WindowRelays : public QObject {
    Q_OBJECT
private slots:
    void reachesTheWindowAttachedNow();
    void verseItemsStoredOnlyWhileAnEditorIsOpen();
    void setupsReachTheConsoleOnlyWhileAttached_data();
    void setupsReachTheConsoleOnlyWhileAttached();
};

// A window going after a newer one took its place leaves the newer one
// attached; the last one's going leaves the stand-in.
void tst_WindowRelays::reachesTheWindowAttachedNow() {
    ProjectorControlSwitchRelay relay;
    relay.mnuProjectorControl_Click();
    QVERIFY(!relay.Attached());
    CountingSwitch first;
    CountingSwitch second;
    relay.Attach(first);
    relay.mnuProjectorControl_Click();
    relay.Attach(second);
    relay.Detach(&first);
    QVERIFY(relay.Attached());
    relay.mnuProjectorControl_Click();
    relay.Detach(&second);
    QVERIFY(!relay.Attached());
    relay.mnuProjectorControl_Click();
    QCOMPARE(first.clicks, 1);
    QCOMPARE(second.clicks, 1);
}

// The verse window's Done with no queue list editor open stores nothing and
// says so by its answers; with one open the editor takes the text.
void tst_WindowRelays::verseItemsStoredOnlyWhileAnEditorIsOpen() {
    QueueVerseItemsRelay relay;
    QCOMPARE(relay.AddVerseItem(QStringLiteral("John 3:16")), -1);
    QVERIFY(!relay.EditVerseItem(QStringLiteral("John 3:16")));
    {
        StoringQueue editor;
        relay.Attach(editor);
        QCOMPARE(relay.AddVerseItem(QStringLiteral("John 3:16")), 7);
        QVERIFY(relay.EditVerseItem(QStringLiteral("John 3:17")));
        QCOMPARE(editor.added, QStringList{QStringLiteral("John 3:16")});
        QCOMPARE(editor.edited, QStringList{QStringLiteral("John 3:17")});
        relay.Detach(&editor);
    }
    QCOMPARE(relay.AddVerseItem(QStringLiteral("John 3:18")), -1);
}

void tst_WindowRelays::setupsReachTheConsoleOnlyWhileAttached_data() {
    QTest::addColumn<ConsoleState>("state");
    QTest::newRow("no console yet") << ConsoleState::NeverAttached;
    QTest::newRow("console attached") << ConsoleState::Attached;
    QTest::newRow("console gone") << ConsoleState::Gone;
}

// The setups window reads the console's song and takes its controls while a
// console is attached. Without one no song is selected, every button reads
// as disabled, and nothing is taken, given back or focused.
void tst_WindowRelays::setupsReachTheConsoleOnlyWhileAttached() {
    QFETCH(ConsoleState, state);
    SongProjectorSetupRelay song;
    SetupsLiveControlsRelay controls;
    SetupsConsole console;
    if (state != ConsoleState::NeverAttached) {
        song.Attach(console);
        controls.Attach(console);
    }
    if (state == ConsoleState::Gone) {
        song.Detach(&console);
        controls.Detach(&console);
    }
    const bool reached = state == ConsoleState::Attached;
    QCOMPARE(song.Attached(), reached);
    QCOMPARE(controls.Attached(), reached);
    QCOMPARE(song.SongSelected(), reached);
    QCOMPARE(song.SongSetupFile(), reached ? QStringLiteral("Hymns.prj") : QString());
    QCOMPARE(song.SongUseDefaultSetup(), reached ? QStringLiteral("No") : QString());
    using Button = SetupsLiveControls::LiveButton;
    QCOMPARE(controls.ButtonEnabled(Button::Freeze), reached);
    controls.SetLiveControlsEnabled(false);
    controls.SetButtonEnabled(Button::NextFull, false);
    controls.FocusConsole();
    QCOMPARE(console.liveControls, !reached);
    QCOMPARE(console.nextFull, !reached);
    QCOMPARE(console.focused, reached ? 1 : 0);
}

QTEST_GUILESS_MAIN(tst_WindowRelays)
#include "tst_windowrelays.moc"
