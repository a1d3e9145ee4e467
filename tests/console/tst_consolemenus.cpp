/*
 * Checks what the console's menu entries do, partly on the bare controller (LiveConsoleRig) and
 * partly by triggering the entries of the full window (ConsoleRig), which ConsoleUi finds by
 * object name. Windows that the menus open are replaced by small recorders, handed to the rig
 * through a lambda that fills in its window links. The results are then read from the recorders,
 * the prompter's list of questions, the console's marks and the clsOptions singleton. Options that
 * the opening console should find are set before Open.
 */
#include "console/ConsoleMenus.h"
#include "core/MessageWindowLink.h"
#include "core/PlayOrderLink.h"
#include "core/VerseWindowLink.h"
#include "tests/console/ConsoleRig.h"

#include <QMenu>
#include <QTest>

namespace {
// Keeps the text and index of the last print only. Show and Hide set the flag that IsShown
// reports, so a caller that asks gets the state it left the window in.
class FakePlayOrder : public PlayOrderLink {
public:
    void PrintPlayOrder(const QString& t, int i) override {
        text = t;
        index = i;
    }
    void RefreshPlayOrder() override {}
    bool IsShown() const override { return shown; }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    QString text;
    // Starts at -2 because -1 is a real answer (no line marked): an expected -1 therefore also
    // proves that PrintPlayOrder was called.
    int index = -2;
    bool shown = false;
};

// Only the mode given to Init is recorded; 0 means that Init was not called, or was called with 0.
class FakeVerses : public VerseWindowLink {
public:
    void Init(int m) override { mode = m; }
    void SetText(const QString&) override {}
    void SetDataChanged(bool) override {}
    void Show(QWidget*) override {}
    void ShowModal(QWidget*) override {}
    void cmdProject() override {}
    void cmdClose() override {}
    void LoadDisplaySettings(const QString&) override {}
    int mode = 0;
};

const QString Grace = QStringLiteral("Amazing Grace");
} // namespace

namespace {
// The message window as the console opens it.
class ShownMessageWindow : public MessageWindowLink {
public:
    // Has to be spelled out, since declaring the copy constructor takes away the implicit default
    // one.
    ShownMessageWindow() = default;
    ShownMessageWindow(const ShownMessageWindow&) = delete;
    ShownMessageWindow& operator=(const ShownMessageWindow&) = delete;
    // Counts instead of setting a flag, so a window opened twice by one click fails the comparison
    // with 1.
    void Show(QWidget*) override { ++shown; }
    void Display(const QString&, const QString&) override {}
    void Unload() override {}
    int shown = 0;
};
} // namespace

class ConsoleMenusTest : public QObject {
    Q_OBJECT
private slots:
    void removeNulls_data();
    void removeNulls();
    void messageRefusedInFlashFreezeMode_data();
    void messageRefusedInFlashFreezeMode();
    void screenSaverFollowsTheTick();
    void settingTicksAreStored_data();
    void settingTicksAreStored();
    void menuTitlesCloseFlash_data();
    void menuTitlesCloseFlash();
    void playOrderWindowTexts_data();
    void playOrderWindowTexts();
    void toolTipsOnAndOff();
    void popUpEntriesRunTheirCommands_data();
    void popUpEntriesRunTheirCommands();
};

void ConsoleMenusTest::removeNulls_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("no NUL") << "C:\\Sounds\\bell.wav"
                            << "C:\\Sounds\\bell.wav";
    // The NUL is added as a QChar because a C string literal would end at it and lose the rest.
    QTest::newRow("first is NUL") << QString(QChar(0)) + "rest"
                                  << "";
    QTest::newRow("buffer tail") << QStringLiteral("ab") + QString(3, QChar(0)) << "ab";
    // Tells cutting at the first NUL from merely dropping the NULs, which would give "abcd".
    QTest::newRow("text after NUL") << QStringLiteral("ab") + QChar(0) + "cd" + QChar(0) << "ab";
    QTest::newRow("empty") << ""
                           << "";
}

void ConsoleMenusTest::removeNulls() {
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QCOMPARE(ConsoleMenus::RemoveNulls(text), kept);
}

void ConsoleMenusTest::messageRefusedInFlashFreezeMode_data() {
    QTest::addColumn<bool>("rs232");
    QTest::addColumn<QString>("title");
    QTest::newRow("flash-freeze mode") << true << ConsoleMenus::MessageRefusedTitle();
    // Else the message window opens over the console, asking nothing.
    QTest::newRow("normal") << false << "";
}

// In either case a Flash movie closes first; in flash-freeze mode only the
// refusal shows.
void ConsoleMenusTest::messageRefusedInFlashFreezeMode() {
    QFETCH(bool, rs232);
    QFETCH(QString, title);
    // Declared before the rig and so destroyed after it, as the rig's links hold a pointer to it.
    ShownMessageWindow window;
    LiveConsoleRig rig([&window](WindowLinkStandIns& links) { links.Messages = &window; });
    rig.Open();
    rig.console->Modes().TakeTick(ConsoleView::Mode::RS232Freeze, rs232);
    rig.console->Marks().SetPlayFlash(true);
    if (rs232)
        rig.prompter.AnswerMsgBox(vbOK);
    rig.console->Menus().mnuMessage_Click();
    QVERIFY(!rig.console->Marks().PlayFlash());
    // The whole list is compared, so a second question, or one asked in normal mode, fails too.
    QCOMPARE(rig.prompter.Titles(), rs232 ? QStringList{title} : QStringList());
    QCOMPARE(window.shown, rs232 ? 0 : 1);
    if (rs232)
        QCOMPARE(rig.prompter.Questions().back().text, ConsoleMenus::MessageRefusedText());
}

void ConsoleMenusTest::screenSaverFollowsTheTick() {
    ConsoleRig rig;
    rig.Open();
    QList<bool> holds;
    // The recorder goes in after Open, so the list holds only the calls made by the clicks below.
    rig.console->Console().Menus().HoldScreenSaver = [&holds](bool hold) { holds << hold; };
    auto* entry = ConsoleUi(*rig.console).Find<QAction>(QStringLiteral("mnuDisableScreenSaver"));
    const bool before = entry->isChecked();
    entry->trigger();
    entry->trigger();
    // With the tick off at the start, the two clicks must give true, then false; with it on,
    // false, then true.
    QCOMPARE(holds, (QList<bool>{!before, before}));
    QCOMPARE(clsOptions::Instance().Misc.ScreenSaverDisable, before);
    // The third click leaves the setting opposite to where it started, so the reload below can't
    // pass on an unchanged stored value.
    entry->trigger();
    clsOptions::Instance().LoadMisc();
    QCOMPARE(clsOptions::Instance().Misc.ScreenSaverDisable, !before);
}

namespace {
// The entries whose tick is a setting and nothing more, and the setting
// each stores ("Disable transitions" stores transitions as off).
struct SettingEntry {
    const char* entry;
    // A pointer to member lets one test body read and write whichever setting the row names.
    bool MiscSettings::*setting;
    bool inverted;
};
const SettingEntry SettingEntries[] = {
    {"mnuDisableTransitions", &MiscSettings::TransitionsEnabled, true},
    {"mnuUseDefaultSetupOnly", &MiscSettings::ProjectorDefaultOveridesSongs, false},
    {"mnuShowNumber", &MiscSettings::ShowNumber, false},
    {"mnuShowkey", &MiscSettings::ShowKey, false},
    {"mnuFlashLoop", &MiscSettings::FlashLoop, false},
    {"mnuShowSongInfoInMini", &MiscSettings::ShowSongInfoInMini, false},
    {"mnuPlayInPrimary", &MiscSettings::PlayMacrosInPrimaryMonitor, false},
    {"mnuMacrosLoopCont", &MiscSettings::MacrosLoopContinuously, false},
    {"mnuAutoPrevSetup", &MiscSettings::AutoPrevSetup, false},
};
} // namespace

void ConsoleMenusTest::settingTicksAreStored_data() {
    // The row number stands for the table entry, so no pointer to member has to pass through
    // QFETCH.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(SettingEntries)); ++i)
        QTest::newRow(SettingEntries[i].entry) << i;
}

// Each click on a settings tick stores its own setting at once, in the
// settings file too, and leaves the others as they were.
void ConsoleMenusTest::settingTicksAreStored() {
    QFETCH(int, row);
    const SettingEntry& e = SettingEntries[row];
    ConsoleRig rig;
    rig.Open();
    clsOptions& o = clsOptions::Instance();
    auto* action = ConsoleUi(*rig.console).Find<QAction>(QString::fromLatin1(e.entry));
    // Two clicks cover ticking and unticking, whichever state the entry starts in.
    for (int click = 0; click < 2; ++click) {
        const MiscSettings before = o.Misc;
        action->trigger();
        // For "mnuDisableTransitions", ticked gives true != true, so false is stored; for an entry
        // that isn't inverted the result is the tick itself.
        const bool stored = action->isChecked() != e.inverted;
        QCOMPARE(o.Misc.*e.setting, stored);
        // Spoils the value in memory, so that only a value really written by the click can come
        // back with LoadMisc. Without this the check after the reload would pass even if nothing
        // had been saved.
        o.Misc.*e.setting = !stored;
        o.LoadMisc();
        QCOMPARE(o.Misc.*e.setting, stored);
        for (const SettingEntry& other : SettingEntries)
            if (other.setting != e.setting)
                QCOMPARE(o.Misc.*other.setting, before.*other.setting);
    }
}

void ConsoleMenusTest::menuTitlesCloseFlash_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("closes");
    for (const char* m : {"mnuFile", "mnuEdit", "mnuView", "mnuShow", "mnuOptions", "mnuControl"})
        QTest::newRow(m) << m << true;
    // These two menus leave the Flash movie open.
    QTest::newRow("mnuTracking") << "mnuTracking" << false;
    QTest::newRow("mnuHelp") << "mnuHelp" << false;
}

void ConsoleMenusTest::menuTitlesCloseFlash() {
    QFETCH(QString, menu);
    QFETCH(bool, closes);
    ConsoleRig rig;
    rig.Open();
    rig.console->Console().Marks().SetPlayFlash(true);
    // Emitting the signal runs what is connected to the menu's opening without popping up a menu
    // on the screen.
    emit ConsoleUi(*rig.console).Find<QMenu>(menu)->aboutToShow();
    QCOMPARE(rig.console->Console().Marks().PlayFlash(), !closes);
}

void ConsoleMenusTest::playOrderWindowTexts_data() {
    QTest::addColumn<bool>("song");
    QTest::addColumn<QString>("playOrder");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    // The index is -1 both here and for the empty play order; only the text tells the two cases
    // apart.
    QTest::newRow("no song") << false << ""
                             << "No song\r\n"
                             << -1;
    QTest::newRow("empty play order") << true << ""
                                      << "Not defined\r\n"
                                      << -1;
    QTest::newRow("play order") << true << "Verse 1\r\nChorus 1\r\n"
                                << "Verse 1\r\nChorus 1\r\n"
                                << 0;
}

// The play order window opened from the View menu: the song's play order
// with its position marked, else a line saying why there is none, unmarked.
void ConsoleMenusTest::playOrderWindowTexts() {
    QFETCH(bool, song);
    QFETCH(QString, playOrder);
    QFETCH(QString, text);
    QFETCH(int, index);
    FakePlayOrder window;
    ConsoleRig rig([&window](WindowLinkStandIns& links) { links.PlayOrder = &window; });
    ConsoleFixture::EditSong(rig.SongFile(), Grace, {{SongFileLayout::PlayOrder, playOrder}});
    // Set before Open so that the window starts hidden and the first trigger below shows it, while
    // the second hides it.
    clsOptions::Instance().Misc.PlayOrderVisible = false;
    rig.Open();
    if (song)
        rig.OpenSong(Grace);
    auto* entry = ConsoleUi(*rig.console).Find<QAction>(QStringLiteral("mnuViewPlayOrder"));
    entry->trigger();
    QVERIFY(window.shown);
    QCOMPARE(window.text, text);
    QCOMPARE(window.index, index);
    QVERIFY(clsOptions::Instance().Misc.PlayOrderVisible);
    entry->trigger();
    QVERIFY(!window.shown);
    QVERIFY(!clsOptions::Instance().Misc.PlayOrderVisible);
}

void ConsoleMenusTest::toolTipsOnAndOff() {
    ConsoleRig rig;
    rig.Open();
    ConsoleUi ui(*rig.console);
    auto* entry = ui.Find<QAction>(QStringLiteral("mnuViewTooltips"));
    // The tick may start either way, so it is first brought to on; the trigger further down then
    // surely turns the tips off.
    if (!entry->isChecked())
        entry->trigger();
    QCOMPARE(ui.cmdProjWindowToggle->toolTip(),
             QStringLiteral("Toggles the lyrics, Bible verse, and picture projection window "
                            "on+off. Turn off to allow programs running in the background to "
                            "show."));
    QCOMPARE(ui.Picture1->toolTip(), QStringLiteral("Right-click for 'Show' menu."));
    QCOMPARE(ui.txtStanza[2]->toolTip(), QStringLiteral("Click right on the verse to project it."));
    entry->trigger();
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (QWidget* w : {static_cast<QWidget*>(ui.cmdProjWindowToggle), ui.Picture1,
                       static_cast<QWidget*>(ui.txtRefrain[0]), static_cast<QWidget*>(ui.txtZoom)})
        QVERIFY2(w->toolTip().isEmpty(), qPrintable(w->objectName()));
    // The message label keeps its own.
    QVERIFY(!ui.lblMessage->toolTip().isEmpty());
}

void ConsoleMenusTest::popUpEntriesRunTheirCommands_data() {
    QTest::addColumn<int>("index");
    // The title of the question the entry must ask, or empty when it must ask none.
    QTest::addColumn<QString>("asked");
    QTest::newRow("logo") << 0 << "";
    QTest::newRow("Bible verse") << 1 << "";
    QTest::newRow("video in flash-freeze mode")
        << 2 << "Video playback not available in RS232 flash-freeze mode.";
    QTest::newRow("picture") << 3 << "Select image file to display";
    QTest::newRow("message in flash-freeze mode") << 4 << ConsoleMenus::MessageRefusedTitle();
    QTest::newRow("spontaneous text") << 5 << "";
}

// Each of the pop-up's six entries runs the console's command of the same
// entry, as its question or its effect shows.
void ConsoleMenusTest::popUpEntriesRunTheirCommands() {
    QFETCH(int, index);
    QFETCH(QString, asked);
    FakeVerses verses;
    ConsoleRig rig([&verses](WindowLinkStandIns& links) { links.Verses = &verses; });
    // The logo entry needs an image it can load, so a real one is written. QImage starts with
    // undefined pixels, hence the fill.
    QImage logo(QSize(64, 48), QImage::Format_RGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(rig.home.File(QStringLiteral("Logo.bmp"))));
    clsOptions::Instance().Misc.LogoFilename = rig.home.File(QStringLiteral("Logo.bmp"));
    rig.Open();
    // On for every row: it makes the video and message entries answer with a refusal, which shows
    // that they ran without a video or a message window.
    rig.console->Console().Modes().TakeTick(ConsoleView::Mode::RS232Freeze, true);
    // The answer is queued before the trigger because the question comes up during it. Cancelling
    // also ends the picture row at its file dialog.
    if (!asked.isEmpty())
        rig.prompter.AnswerCancel();
    ConsoleUi(*rig.console)
        .Find<QAction>(QStringLiteral("mnuMiniProjPop_%1").arg(index))
        ->trigger();
    if (asked.isEmpty())
        QVERIFY(rig.prompter.Questions().empty());
    else
        QCOMPARE(rig.prompter.Questions().back().title, asked);
    QCOMPARE(rig.console->Console().Engine().ShowingCross(), index == 0);
    // Bible verse and spontaneous text share one window and differ in the mode passed to Init, 1
    // and 4. For the other entries the mode must still be 0.
    QCOMPARE(verses.mode, index == 1 ? 1 : index == 5 ? 4 : 0);
}

QTEST_MAIN(ConsoleMenusTest)
#include "tst_consolemenus.moc"
