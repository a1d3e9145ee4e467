/*
 * Drives ProjectorKeys with a clsProjector engine and a fake console, monitors and setups window,
 * and checks what reaches the console log and what state the engine is left in. A typical test
 * sets the console's fields, builds the engine from the options, ties a ProjectorKeys to it, hands
 * the engine the console and then sends a key or click. Options, monitors and console are fields
 * that init() rebuilds before each test and each data row, so no row inherits another's state. The
 * last two tests send Qt events to the window itself instead of calling the keys object.
 */
#include "projector/ProjectorKeys.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/ProjectorSetupsWindow.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "tests/projector/FakeConsole.h"
#include "tests/projector/FakeMonitors.h"
#include "tests/projector/TextRequest.h"

#include <QTest>
#include <QWidget>

// Keys and mouse buttons on the projector window, against a console that
// records what it is asked to do.
using Button = ProjectorConsole::Button;

namespace {
// The setups window as far as the end of a quick preview needs it.
class FakeSetups : public ProjectorSetupsWindow {
public:
    // With "2" ExitPreview() applies the chosen monitor, with "1" it leaves the window alone, so
    // the default is the case that counts a click.
    QString monitorText = QStringLiteral("2");
    bool defaultChanged = false;
    int clicks = 0;
    // Runs inside ApplyChosenMonitor(), which lets a test change flags halfway through
    // ExitPreview(). It may stay empty: the caller checks it first, since calling an empty
    // std::function throws.
    std::function<void()> onClick;

protected:
    QString ProjectorMonitorText() const override { return monitorText; }
    bool DefaultSettingChanged() const override { return defaultChanged; }
    // Writes the field that DefaultSettingChanged() reads, so a value put back by ExitPreview() is
    // visible to the test.
    void SetDefaultSettingChanged(bool value) override { defaultChanged = value; }
    void ApplyChosenMonitor() override {
        ++clicks;
        if (onClick)
            onClick();
    }
};

// Turns a spaced list of names into button values by comparing each name with
// FakeConsole::ButtonName. "NextSub PrevSub" gives two entries in that order; a name that matches
// no button is dropped without an error, so a misspelt one reads as a disabled button.
QList<Button> buttons(const QString& names) {
    QList<Button> out;
    for (const QString& n : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Steps through the enum by number, so the buttons a test can enable must lie between
        // NextSub and ClearWords. One added outside these two would not be found.
        for (int b = int(Button::NextSub); b <= int(Button::ClearWords); ++b) {
            if (FakeConsole::ButtonName(Button(b)) == n)
                out << Button(b);
        }
    }
    return out;
}

// Held as an int because the "modifiers" columns are int, and QTest insists that the type streamed
// into a row matches its column.
constexpr int Keypad = Qt::KeypadModifier;
} // namespace

class ProjectorKeysTest : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this before each test function, and again before each row of a data-driven one;
    // it is not counted as a test itself.
    void init();
    void slideshowKeys_data();
    void slideshowKeys();
    void keypadDigits_data();
    void keypadDigits();
    void slideWindowTakesEverything();
    void previewEndsAtFirstKeyOrClick();
    void macroKeysReachTheConsole_data();
    void macroKeysReachTheConsole();
    void escapeLeavesSlideshowMode();
    void mouseButtons_data();
    void mouseButtons();
    void rightClickBackToThePreviousPartWhileHeld_data();
    void rightClickBackToThePreviousPartWhileHeld();
    void exitPreviewKeepsTheSetupsFlags();
    void windowHandsItsEventsOn();
    void keysGoneWindowsGoQuiet();

private:
    // The engine gets these options by reference and the monitors by address, so both must outlive
    // it. They do: each engine is a local of its test, gone before init() replaces them.
    std::unique_ptr<clsOptions> options;
    FakeMonitors monitors;
    FakeConsole console;
};

// Two monitors side by side: number 1 is 800x600 at the origin, number 2 is 640x480 starting at x
// = 800. The Escape test relies on those numbers. Slideshow mode starts on, and tests that need it
// off switch it themselves.
void ProjectorKeysTest::init() {
    options = TestOptions();
    monitors = FakeMonitors();
    monitors.Add({0, 0, 800, 600});
    monitors.Add({800, 0, 640, 480});
    console = FakeConsole();
    console.slideshow = true;
}

// "pressed" is what the console logs and "used" is what KeyDown returns. They are separate columns
// because one does not follow from the other: opening the first queue item is logged, yet the key
// is reported as not used.
void ProjectorKeysTest::slideshowKeys_data() {
    QTest::addColumn<bool>("slideshow");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<bool>("frozen");
    QTest::addColumn<int>("selected"); // of three queue items; 0 for none
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("used");

    const QString all = "NextSub PrevSub NextFull PrevFull ClearWords";
    QTest::newRow("slideshow off")
        << false << all << false << 1 << int(Qt::Key_6) << Keypad << "" << false;
    QTest::newRow("6 next screen")
        << true << all << false << 1 << int(Qt::Key_6) << Keypad << "NextSub" << true;
    QTest::newRow("6 at the last screen")
        << true << "" << false << 1 << int(Qt::Key_6) << Keypad << "" << false;
    QTest::newRow("4 previous screen")
        << true << all << false << 1 << int(Qt::Key_4) << Keypad << "PrevSub" << true;
    QTest::newRow("2 next part") << true << all << false << 1 << int(Qt::Key_2) << Keypad
                                 << "NextFull" << true;
    // When there is no next part to go to, 2 falls back to opening the queue item, but only with
    // the first item selected. The two rows below keep items 2 and 0 out of that rule.
    QTest::newRow("2 opens the first queue item")
        << true << "" << false << 1 << int(Qt::Key_2) << Keypad << "OpenQueueItem" << false;
    QTest::newRow("2 on the second queue item")
        << true << "" << false << 2 << int(Qt::Key_2) << Keypad << "" << false;
    QTest::newRow("2 with no item selected")
        << true << "" << false << 0 << int(Qt::Key_2) << Keypad << "" << false;
    QTest::newRow("8 previous part")
        << true << all << false << 1 << int(Qt::Key_8) << Keypad << "PrevFull" << true;
    QTest::newRow("8 disabled") << true << "" << false << 1 << int(Qt::Key_8) << Keypad << ""
                                << false;
    QTest::newRow("9 previous item")
        << true << "" << false << 1 << int(Qt::Key_9) << Keypad << "PrevQue" << true;
    QTest::newRow("3 next item") << true << "" << false << 1 << int(Qt::Key_3) << Keypad
                                 << "NextQue" << true;
    QTest::newRow("0 clear all") << true << "" << false << 1 << int(Qt::Key_0) << Keypad << "Clear"
                                 << true;
    // Freezing blocks the clearing keys 0 and 1 even with their buttons enabled, while 6 still
    // steps, as a later row shows.
    QTest::newRow("0 while frozen")
        << true << all << true << 1 << int(Qt::Key_0) << Keypad << "" << false;
    QTest::newRow("1 clear words")
        << true << all << false << 1 << int(Qt::Key_1) << Keypad << "ClearWords" << true;
    // Key 1 counts as used whether or not ClearWords can be pressed, unlike 6, 2 and 8, which
    // return false when their button is disabled.
    QTest::newRow("1 used up while clear words is disabled")
        << true << "" << false << 1 << int(Qt::Key_1) << Keypad << "" << true;
    QTest::newRow("1 while frozen")
        << true << all << true << 1 << int(Qt::Key_1) << Keypad << "" << false;
    QTest::newRow("6 while frozen still steps")
        << true << all << true << 1 << int(Qt::Key_6) << Keypad << "NextSub" << true;
    QTest::newRow("5 is no slideshow key")
        << true << all << false << 1 << int(Qt::Key_5) << Keypad << "" << false;
    QTest::newRow("6 of the top row")
        << true << all << false << 1 << int(Qt::Key_6) << 0 << "" << false;
    // With NumLock off the keypad sends Key_Right or Key_Insert with the keypad modifier still
    // set, so the modifier alone must not make a key a digit.
    QTest::newRow("keypad 6 with NumLock off")
        << true << all << false << 1 << int(Qt::Key_Right) << Keypad << "" << false;
    QTest::newRow("keypad 0 with NumLock off")
        << true << all << false << 1 << int(Qt::Key_Insert) << Keypad << "" << false;
    // The logo shortcut wants Ctrl as the modifier: the rows below add Shift or Alt, or drop Ctrl,
    // and are refused. Freezing does not block it.
    QTest::newRow("Ctrl+X shows the logo") << true << "" << false << 1 << int(Qt::Key_X)
                                           << int(Qt::ControlModifier) << "ShowLogo" << true;
    QTest::newRow("Ctrl+X while frozen") << true << "" << true << 1 << int(Qt::Key_X)
                                         << int(Qt::ControlModifier) << "ShowLogo" << true;
    QTest::newRow("Ctrl+Shift+X") << true << "" << false << 1 << int(Qt::Key_X)
                                  << int(Qt::ControlModifier | Qt::ShiftModifier) << "" << false;
    QTest::newRow("Ctrl+Alt+X") << true << "" << false << 1 << int(Qt::Key_X)
                                << int(Qt::ControlModifier | Qt::AltModifier) << "" << false;
    QTest::newRow("X alone") << true << "" << false << 1 << int(Qt::Key_X) << 0 << "" << false;
    QTest::newRow("Ctrl+X off slideshow mode")
        << false << "" << false << 1 << int(Qt::Key_X) << int(Qt::ControlModifier) << "" << false;
}

void ProjectorKeysTest::slideshowKeys() {
    QFETCH(bool, slideshow);
    QFETCH(QString, enabled);
    QFETCH(bool, frozen);
    QFETCH(int, selected);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, pressed);
    QFETCH(bool, used);
    console.slideshow = slideshow;
    console.enabled = buttons(enabled);
    // Three items, so a selection of 1, 2 or 0 stands for the first item, a later one and none.
    console.queueCount = 3;
    console.queueSelected = selected;
    // The engine is declared before the keys object, so on leaving the function the keys are
    // destroyed first, while the engine they refer to still exists.
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    ProjectorKeys keys(p, *options);
    p.SetConsole(&console);
    // Frozen before the key is sent; the last check then proves that the key neither froze nor
    // unfroze the engine.
    if (frozen)
        p.Freeze();
    QCOMPARE(keys.KeyDown(key, Qt::KeyboardModifiers(modifiers)), used);
    QCOMPARE(console.log.join(QLatin1Char(' ')), pressed);
    QCOMPARE(p.Frozen(), frozen);
}

// The digit is -1 for whatever is not a keypad digit. Shift next to the keypad modifier does no
// harm, while the same key without the keypad modifier, or Home and Enter on the keypad, give -1.
void ProjectorKeysTest::keypadDigits_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("digit");
    QTest::newRow("keypad 0") << int(Qt::Key_0) << Keypad << 0;
    QTest::newRow("keypad 9") << int(Qt::Key_9) << Keypad << 9;
    QTest::newRow("keypad 7 with Shift") << int(Qt::Key_7) << int(Keypad | Qt::ShiftModifier) << 7;
    QTest::newRow("top row 7") << int(Qt::Key_7) << 0 << -1;
    QTest::newRow("keypad Home") << int(Qt::Key_Home) << Keypad << -1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Keypad << -1;
}

void ProjectorKeysTest::keypadDigits() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, digit);
    QCOMPARE(ProjectorKeys::KeypadDigit(key, Qt::KeyboardModifiers(modifiers)), digit);
}

// Slideshow, preview and an enabled NextSub are all set up, so Escape, 6 and a left click would
// each have something to act on. With the slide window open none may change the preview, leave
// slideshow mode or reach the console.
void ProjectorKeysTest::slideWindowTakesEverything() {
    console.enabled = buttons("NextSub PrevSub NextFull");
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    ProjectorKeys keys(p, *options);
    p.SetConsole(&console);
    p.SetPreviewing(true);
    keys.SetSlideWindowOpen(true);
    QVERIFY(!keys.KeyDown(Qt::Key_Escape, {}));
    QVERIFY(!keys.KeyDown(Qt::Key_6, Qt::KeypadModifier));
    keys.MouseDown(Qt::LeftButton);
    QVERIFY(console.log.isEmpty());
    QVERIFY(console.slideshow);
    QVERIFY(p.Previewing());
}

// The key that ends a preview is spent on that: 6 hides the window and logs nothing although
// NextSub is enabled. Sent again with the preview over, the same key logs NextSub.
void ProjectorKeysTest::previewEndsAtFirstKeyOrClick() {
    console.enabled = buttons("NextSub");
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    ProjectorKeys keys(p, *options);
    p.SetConsole(&console);
    p.SetPreviewing(true);
    p.Window().show();
    QVERIFY(!keys.KeyDown(Qt::Key_6, Qt::KeypadModifier));
    QVERIFY(!p.Previewing());
    QVERIFY(!p.Window().isVisible());
    QVERIFY(console.log.isEmpty());
    // The next key acts.
    QVERIFY(keys.KeyDown(Qt::Key_6, Qt::KeypadModifier));
    QCOMPARE(console.log, QStringList{"NextSub"});

    console.log.clear();
    // The preview is switched on again because the first key ended it; the mouse click has to end
    // it by itself.
    p.SetPreviewing(true);
    keys.MouseDown(Qt::LeftButton);
    QVERIFY(!p.Previewing());
    QVERIFY(console.log.isEmpty());
}

// The log holds the key as a decimal number. Qt::Key_Escape is 0x01000000, which is 16777216; Left
// is 0x12 higher, 16777234, and Right is 0x14 higher, 16777236.
void ProjectorKeysTest::macroKeysReachTheConsole_data() {
    QTest::addColumn<bool>("inPrimary");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Escape") << true << int(Qt::Key_Escape) << "ConsoleKey 16777216";
    QTest::newRow("Left") << true << int(Qt::Key_Left) << "ConsoleKey 16777234";
    QTest::newRow("Right") << true << int(Qt::Key_Right) << "ConsoleKey 16777236";
    QTest::newRow("Up is not passed on") << true << int(Qt::Key_Up) << "";
    QTest::newRow("macro not in the primary monitor") << false << int(Qt::Key_Left) << "";
}

void ProjectorKeysTest::macroKeysReachTheConsole() {
    QFETCH(bool, inPrimary);
    QFETCH(int, key);
    QFETCH(QString, expected);
    // init() turned slideshow mode on; it is off here so that the keys are judged by the macro
    // fields alone.
    console.slideshow = false;
    console.playMacro = true;
    console.playInPrimary = inPrimary;
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    ProjectorKeys keys(p, *options);
    p.SetConsole(&console);
    keys.KeyDown(key, {});
    QCOMPARE(console.log.join(QLatin1Char(' ')), expected);
}

// Builds the state of a running slideshow by hand, then checks that a single Escape undoes it:
// mode, MouseOnly, text, TopDown and monitor.
void ProjectorKeysTest::escapeLeavesSlideshowMode() {
    options->Set(&ProjectorLook::ProjectorDisplay, 2);
    // The mode's activation forced TopDown off and kept what it was.
    options->Set(&ProjectorLook::TopDown, false);
    // Differs from the TopDown option set just above, so the checks below can tell a restored
    // value from one left alone.
    console.savedTopDown = true;
    options->General.MouseOnly = true;
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    ProjectorKeys keys(p, *options);
    p.SetConsole(&console);
    // Slideshow on the primary monitor: the engine was moved to monitor 1.
    p.InitializeDisplayBox(1);
    // Puts a text up first, so that the later zero screen count and empty text show a real reset
    // and not the engine's starting state.
    QVERIFY(p.Update(TextRequest(QStringLiteral("One\r\nTwo"))));
    p.Window().show();

    QVERIFY(!keys.KeyDown(Qt::Key_Escape, {}));
    QVERIFY(!console.slideshow);
    QVERIFY(!options->General.MouseOnly);
    QCOMPARE(p.ScreenCount(), 0);
    QVERIFY(p.CurrentText().isEmpty());
    QVERIFY(p.TopDown());
    // The restored value has to arrive in the options as well as in the engine, so both are
    // checked.
    QVERIFY(options->Look.TopDown);
    QVERIFY(p.Cleared());
    // Back on the configured monitor, shown there.
    QCOMPARE(p.ProjectorMonitorNumber(), qint16(2));
    QCOMPARE(p.Window().geometry(), QRect(800, 0, 640, 480));
    QVERIFY(p.Window().isVisible());
    // The order counts here: slideshow mode is switched off first, then the timer is stopped, and
    // the console is shown last.
    QCOMPARE(console.log, (QStringList{"Slideshow 0", "StopTimer", "ShowConsole"}));
}

// Rows select item 2 unless they test the first-item rule, because with item 1 selected a left
// click opens the item even though NextSub is enabled. Otherwise a screen step is preferred to a
// part step.
void ProjectorKeysTest::mouseButtons_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("pressed");
    QTest::newRow("left: next screen")
        << int(Qt::LeftButton) << "NextSub NextFull" << 2 << "NextSub";
    QTest::newRow("left: next part") << int(Qt::LeftButton) << "NextFull" << 2 << "NextFull";
    QTest::newRow("left: next item") << int(Qt::LeftButton) << "" << 2 << "NextQue";
    QTest::newRow("left: opens the first item")
        << int(Qt::LeftButton) << "NextSub" << 1 << "OpenQueueItem";
    QTest::newRow("right: previous screen")
        << int(Qt::RightButton) << "PrevSub PrevFull" << 2 << "PrevSub";
    QTest::newRow("right: previous item") << int(Qt::RightButton) << "" << 2 << "PrevQue";
    QTest::newRow("middle does nothing") << int(Qt::MiddleButton) << "NextSub PrevSub" << 2 << "";
}

void ProjectorKeysTest::mouseButtons() {
    QFETCH(int, button);
    QFETCH(QString, enabled);
    QFETCH(int, selected);
    QFETCH(QString, pressed);
    console.enabled = buttons(enabled);
    console.queueCount = 3;
    console.queueSelected = selected;
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    ProjectorKeys keys(p, *options);
    p.SetConsole(&console);
    keys.MouseDown(Qt::MouseButton(button));
    QCOMPARE(console.log.join(QLatin1Char(' ')), pressed);

    // The same button and the same enabled list again, now outside slideshow mode, where a click
    // must do nothing.
    console.log.clear();
    console.slideshow = false;
    keys.MouseDown(Qt::MouseButton(button));
    QVERIFY(console.log.isEmpty());
}

void ProjectorKeysTest::rightClickBackToThePreviousPartWhileHeld_data() {
    QTest::addColumn<bool>("frozenBefore");
    QTest::newRow("not frozen") << false;
    QTest::newRow("already frozen") << true;
}

// Going back a part should land on that part's last screen. The click presses PrevFull, then
// NextSub for as long as it is enabled, and holds the projector frozen so the screens in between
// are not shown.
void ProjectorKeysTest::rightClickBackToThePreviousPartWhileHeld() {
    QFETCH(bool, frozenBefore);
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    ProjectorKeys keys(p, *options);
    p.SetConsole(&console);
    if (frozenBefore)
        p.Freeze();
    // PrevSub is left out, so the right click cannot step back a screen and turns to the previous
    // part.
    console.enabled = buttons("PrevFull");
    // The previous part has three screens: ">" stays enabled for two steps.
    int screensLeft = 0;
    QStringList frozenWhilePressed;
    // Plays the console's side. PrevFull sets screensLeft to 2 and enables NextSub; the first
    // NextSub takes it to 1, the second to 0, which drops NextSub from the list and ends the
    // stepping. Without that last change NextSub would stay enabled.
    console.onPress = [&](Button b) {
        frozenWhilePressed << QString::number(p.Frozen());
        if (b == Button::PrevFull) {
            screensLeft = 2;
            console.enabled = buttons("NextSub PrevFull");
        } else if (b == Button::NextSub && --screensLeft == 0) {
            console.enabled = buttons("PrevSub PrevFull");
        }
    };
    keys.MouseDown(Qt::RightButton);
    QCOMPARE(console.log, (QStringList{"PrevFull", "NextSub", "NextSub"}));
    QCOMPARE(frozenWhilePressed, (QStringList{"1", "1", "1"}));
    // The freeze is undone only if the click itself made it; a projector frozen beforehand stays
    // frozen.
    QCOMPARE(p.Frozen(), frozenBefore);
}

// ExitPreview() may move the window back, which disturbs the "changed" flags. All three are set
// before the call and cleared during it, so finding them set afterwards means that ExitPreview()
// kept and restored them.
void ProjectorKeysTest::exitPreviewKeepsTheSetupsFlags() {
    FakeSetups setups;
    options->ProjectorChanged = true;
    options->General.UseWindowsDefaults = false;
    // 0x00FF00 has only its middle byte set, so it must arrive at the console as QColor(0, 255,
    // 0). UseWindowsDefaults is off, so the configured colour is the one expected.
    options->Set(&GeneralSettings::ButtonBackgroundColor, 0x00FF00);
    console.songInfoShown = true;
    setups.defaultChanged = true;
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    ProjectorKeys keys(p, *options);
    p.SetConsole(&console);
    keys.SetSetupsWindow(&setups);
    // Putting the window back on its monitor counts as changes of its own.
    setups.onClick = [&] {
        options->ProjectorChanged = false;
        setups.defaultChanged = false;
        console.songInfoShown = false;
    };
    p.SetPreviewing(true);
    p.SetClearAfterPreview(true);
    keys.ExitPreview();
    QCOMPARE(setups.clicks, 1);
    QVERIFY(options->ProjectorChanged);
    QVERIFY(setups.defaultChanged);
    QVERIFY(console.songInfoShown);
    QVERIFY(p.Cleared());
    QCOMPARE(console.nextSubBackColor, QColor(0, 255, 0));
    QVERIFY(!p.Previewing());
    // No override cursor may be left behind, or the whole application would keep showing it.
    QVERIFY(!QGuiApplication::overrideCursor());

    // Monitor 1 in the list, or a Bible preview: the window stays where it is.
    setups.monitorText = QStringLiteral("1");
    keys.ExitPreview();
    setups.monitorText = QStringLiteral("2");
    p.SetPreviewingBverse(true);
    keys.ExitPreview();
    // Still the one click of the first call, so neither of the two calls above reached
    // ApplyChosenMonitor().
    QCOMPARE(setups.clicks, 1);
}

// Checks the wiring from the window to the keys object. With only NextSub enabled, the right click
// finds no earlier screen or part and moves to the previous queue item.
void ProjectorKeysTest::windowHandsItsEventsOn() {
    console.enabled = buttons("NextSub");
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    ProjectorKeys keys(p, *options);
    p.SetConsole(&console);
    QTest::keyClick(&p.Window(), Qt::Key_6, Qt::KeypadModifier);
    QTest::mouseClick(&p.Window(), Qt::RightButton);
    QCOMPARE(console.log, (QStringList{"NextSub", "PrevQue"}));

    // Escape on the window sets the projector up afresh on its own monitor
    // from inside the window's key handler: the old window must outlive it.
    options->Set(&ProjectorLook::ProjectorDisplay, 2);
    p.InitializeDisplayBox(1);
    // Kept only to send the key and to compare addresses; after the key the window it points to
    // has been replaced and must not be used.
    frmProjector* old = &p.Window();
    QTest::keyClick(old, Qt::Key_Escape);
    QVERIFY(&p.Window() != old);
    QCOMPARE(p.ProjectorMonitorNumber(), qint16(2));
}

// Keys made after the window reach it, and once they are gone the windows,
// the replaced one too, hand their events to nothing.
void ProjectorKeysTest::keysGoneWindowsGoQuiet() {
    console.enabled = buttons("NextSub");
    const std::unique_ptr<clsProjector> pOwned = ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& p = *pOwned;
    p.SetConsole(&console);
    frmProjector* first = &p.Window();
    {
        // Made after the window and destroyed at the end of this block, which is what the checks
        // below depend on.
        ProjectorKeys keys(p, *options);
        QTest::keyClick(first, Qt::Key_6, Qt::KeypadModifier);
        // Sets the display up again on the same monitor, which replaces the window; the next key
        // shows that the new one is connected too.
        p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber()));
        QTest::keyClick(&p.Window(), Qt::Key_6, Qt::KeypadModifier);
    }
    QCOMPARE(console.log, (QStringList{"NextSub", "NextSub"}));
    // The engine must not keep a pointer to the destroyed keys object, as the events sent next
    // would then go through it.
    QVERIFY(!p.WindowInput());
    QTest::keyClick(&p.Window(), Qt::Key_6, Qt::KeypadModifier);
    QTest::mouseClick(&p.Window(), Qt::LeftButton);
    QCOMPARE(console.log.size(), 2);
}

// Supplies main() with an application object, which the widgets need. The .moc include follows
// because a Q_OBJECT class declared in a .cpp file needs its generated code in the same file.
QTEST_MAIN(ProjectorKeysTest)
#include "tst_projectorkeys.moc"
