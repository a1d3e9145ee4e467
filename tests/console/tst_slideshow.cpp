/*
 * Takes the console's slideshow mode from entry to exit: the refusals, the monitor question, the
 * keys and clicks that move the projector, and the lines the control window prints. Tests that
 * need a console build a SlideshowRig, which joins it to a projector engine on two fake monitors
 * and to a fake control window. An answer is scripted before the mode is entered, because the
 * question comes up inside that call. Results are then read from the engine, the recorded view and
 * the window's lines. Options and queue are process-wide singletons, so the rig sets the options
 * it relies on and empties the queue at both ends.
 */
#include "tests/console/ConsoleRig.h"

#include "console/SlideshowControl.h"
#include "console/SlideshowModeSteps.h"
#include "console/SlideshowView.h"
#include "console/frmMouseOnly.h"
#include "core/FormRegistry.h"
#include "live/LiveOutput.h"
#include "platform/Prompter.h"
#include "projector/ConsoleHotKeys.h"
#include "projector/ProjectorKeys.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/frmProjector.h"
#include "songs/QueItemCode.h"
#include "songs/clsQue.h"
#include "tests/projector/FakeMonitors.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using M = ConsoleView::Mode;
using K = QueItemCode;

namespace {
const QString Amazing = QStringLiteral("Amazing Grace");
const QString Abide = QStringLiteral("Abide with Me");

// The slideshow control window as its controller sees it: an activation
// follows each show, as the window manager gives it.
class FakeSlideshowView : public SlideshowView {
public:
    // Registers itself as the controller's view and deregisters when destroyed, so the controller
    // has to outlive this object.
    explicit FakeSlideshowView(SlideshowControl& control) : m_control(control) {
        control.SetView(this);
    }
    ~FakeSlideshowView() override { m_control.SetView(nullptr); }
    void ShowLines(const QStringList& shown) override { lines = shown; }
    void SetCaption(const QString& text) override { caption = text; }
    int LineWidth() const override { return 400; }
    // Eight units a character in a line of 400 gives room for 50 characters. The 24 characters of
    // the banner take 192, which leaves space for the leading blanks the keys test looks for.
    int TextWidth(const QString& text) const override { return int(text.size()) * 8; }
    void ShowWindow() override {
        // Set before the activation, which runs straight away inside this call: a controller
        // asking WindowVisible() during it must get true.
        visible = true;
        m_control.Form_Activate();
    }
    void HideWindow() override { visible = false; }
    bool WindowVisible() const override { return visible; }
    void ShowHelp() override { ++helps; }
    void ControllerGone() override {}

    QStringList lines;
    QString caption;
    bool visible = false;
    int helps = 0;

private:
    SlideshowControl& m_control;
};

// The console on a projector of its own on the second of two monitors,
// Amazing Grace with its known parts in the song file.
class SlideshowRig : public LiveConsoleRig {
public:
    // The base class has already made the console when the slideshow reference is bound. The
    // monitor number goes into the options before the engine is made from them, and the console
    // opens last, with queue, options and engine in place.
    explicit SlideshowRig(int monitor = 2) : slideshow(console->Slideshow()) {
        clsQue::Instance().Clear();
        KnownParts();
        clsOptions& o = clsOptions::Instance();
        o.Look.ProjectorDisplay = qint16(monitor);
        o.Look.TopDown = true;
        o.Misc.LogoFilename = home.File(QStringLiteral("Cross.jpg"));
        // The primary monitor is 800 wide and the projector's default one 640. The widths differ
        // so that slideResAutoDetect can tell which of them was measured.
        monitors.Add({0, 0, 800, 600});
        monitors.Add({800, 0, 640, 480});
        engine = ProjectorSettingsLink::Engine(o, &monitors);
        keys = std::make_unique<ProjectorKeys>(*engine, o);
        // The console gets a plain pointer while the rig keeps ownership, so the destructor has to
        // take the engine away from the console before freeing it.
        console->UseEngine(engine.get());
        engine->InitializeDisplayBox(qint16(monitor));
        Open();
    }
    // The order matters. The window's destructor calls the controller, so it goes while the
    // console still lives. The console then lets go of the engine, and the keys, built on a
    // reference to the engine, go before it.
    ~SlideshowRig() {
        window.reset();
        // The window test unloads the console itself, so there may be none left to detach.
        if (console)
            console->UseEngine(nullptr);
        keys.reset();
        engine.reset();
        clsQue::Instance().Clear();
        clsQue::Instance().SetFileName(QString());
    }
    // Enters the mode with the answer given to the monitor question.
    void Enter(int answer) {
        // Queued first, because the click asks its question before it returns.
        prompter.AnswerMsgBox(answer);
        console->mnuControlMouseButtonsOnly_Click();
    }
    void Key(int qtKey, Qt::KeyboardModifiers modifiers) {
        // The controller receives only the translated code and shift state. The difference between
        // a keypad 2 and a top row 2, which the keys test relies on, therefore has to come out of
        // this translation.
        const ConsoleHotKeys::Key k = ConsoleHotKeys::FromQt(qtKey, modifiers);
        int code = k.KeyCode;
        slideshow.Form_KeyDown(code, k.Shift);
    }
    // The text stays readable after the projector is cleared: the keypad 0 row expects "a1" and a
    // cleared screen together.
    QString Shown() const { return engine->CurrentText().trimmed(); }

    FakeMonitors monitors;
    std::unique_ptr<clsProjector> engine;
    std::unique_ptr<ProjectorKeys> keys;
    SlideshowControl& slideshow;
    // Has to stay below slideshow, since members are initialised in the order of declaration and
    // the window is built from that reference.
    std::unique_ptr<FakeSlideshowView> window = std::make_unique<FakeSlideshowView>(slideshow);
};
} // namespace

// QTest runs a private slot once for each row of its _data partner, or just once if it has none.
// Rigs are local to the slot, so a row starts from a new console and engine.
class tst_Slideshow : public QObject {
    Q_OBJECT
private slots:
    // The three refusals, word for word: the mode stays off and the console
    // stays; an open slide window is closed.
    void refusals_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::newRow("slide window open")
            << "slides"
            << "Slideshow mode error!"
            << "You cannot use slideshow mode while an imported PowerPoint presentation is open. "
               "Close the PowerPoint slides window first, then try slideshow mode again."
            << int(vbExclamation);
        QTest::newRow("RS-232 mode")
            << "rs232"
            << "RS232 flash-freeze mode is activated"
            << "Slideshow mode not available while RS232 flash-freeeze mode is activated. You "
               "must first deactivate RS232 flash-freeze mode by clicking 'Single monitor "
               "control modes' then 'RS232 flash-freeze mode' from the 'Contol' menu."
            << int(vbInformation);
        QTest::newRow("nothing to show")
            << "nothing"
            << "Nothing to display!"
            << "You need to select a song or queue list first" << int(vbInformation);
    }
    void refusals() {
        QFETCH(QString, cause);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, style);
        SlideshowRig rig;
        // A plain widget plays the slide window, and its object name is what marks it as one. In
        // the other rows it bears another name and must be left alone.
        QWidget slides;
        slides.setObjectName(QStringLiteral("frmPPT"));
        if (cause != QLatin1String("slides"))
            slides.setObjectName(QStringLiteral("notSlides"));
        // Without this song, and with the queue emptied by the rig, there is nothing to display,
        // which is the third refusal.
        if (cause != QLatin1String("nothing"))
            rig.OpenSong(Amazing);
        rig.console->Modes().TakeTick(M::RS232Freeze, cause == QLatin1String("rs232"));
        rig.Enter(vbOK);
        // Comparing the whole list also proves that a single message came up and that no monitor
        // question followed it.
        QCOMPARE(rig.prompter.Titles(), QStringList{title});
        QCOMPARE(rig.prompter.Questions().front().text, text);
        // The mask keeps the icon part of the style, for example vbInformation, 64 or 0x40, and
        // drops the button set held in the low four bits.
        QCOMPARE(rig.prompter.Questions().front().style & 0xF0, style);
        QVERIFY(!rig.console->Modes().Ticked(M::Slideshow));
        QVERIFY(!rig.view.reopen);
        QVERIFY(!rig.window->visible);
        // A property that was never set reads as an invalid variant, which converts to false, so
        // the rows without a slide window pass untouched.
        QCOMPARE(slides.property("Unloading").toBool(), cause == QLatin1String("slides"));
    }

    // Cancel in either monitor question leaves everything as it was.
    void cancel_data() {
        QTest::addColumn<int>("monitor");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("buttons");
        // Both rows have the same two fake monitors. The question is picked by the projector's
        // monitor number, 1 here and 2 below.
        QTest::newRow("single monitor")
            << 1 << "Slideshow on single monitor system!"
            << "Projector display will use the primary monitor.\r\nUse the left mouse button to "
               "advance a frame,\r\nand the right to go back a frame.\r\nTo exit slideshow "
               "mode, press escape."
            << int(vbOKCancel);
        QTest::newRow("two monitors")
            << 2 << "Select monitor for slideshow mode"
            << "Would you like to display on the Primary monitor?\r\nSelect 'No' for the default "
               "monitor,\r\n(selected in the 'Projector setups' window)."
            << int(vbYesNoCancel);
    }
    void cancel() {
        QFETCH(int, monitor);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, buttons);
        SlideshowRig rig(monitor);
        rig.OpenSong(Amazing);
        rig.Enter(vbCancel);
        QCOMPARE(rig.prompter.Titles(), QStringList{title});
        QCOMPARE(rig.prompter.Questions().front().text, text);
        // The style is compared unmasked here, so an icon added to the question would fail the
        // test as well.
        QCOMPARE(rig.prompter.Questions().front().style, buttons);
        QVERIFY(!rig.console->Modes().Ticked(M::Slideshow));
        QCOMPARE(rig.engine->ProjectorMonitorNumber(), qint16(monitor));
        QVERIFY(!rig.view.reopen);
        QVERIFY(!rig.window->visible);
        // The rig turned top-down on, so a cancelled entry that had already changed the look would
        // show here.
        QVERIFY(clsOptions::Instance().Look.TopDown);
    }

    // Yes moves the projector to the primary monitor for the mode only;
    // the live output holds top-down off from each activation (the look
    // keeps its value) and both ways out end the hold, however many
    // activations came.
    void yesThenEscape_data() {
        QTest::addColumn<bool>("fromProjector");
        QTest::newRow("Escape here") << false;
        QTest::newRow("Escape on the projector window") << true;
    }
    void yesThenEscape() {
        QFETCH(bool, fromProjector);
        SlideshowRig rig;
        clsOptions& o = clsOptions::Instance();
        rig.OpenSong(Amazing);
        rig.Enter(vbYes);
        QVERIFY(rig.console->Modes().Ticked(M::Slideshow));
        // The engine moves to monitor 1 while the option keeps 2. That kept value is what the way
        // out has to return to.
        QCOMPARE(rig.engine->ProjectorMonitorNumber(), qint16(1));
        QCOMPARE(o.Look.ProjectorDisplay, qint16(2));
        QVERIFY(rig.view.reopen);
        QVERIFY(!rig.view.shown);
        // On the primary monitor the projector window covers the control
        // window and takes the clicks.
        QVERIFY(!rig.window->visible);
        QVERIFY(rig.engine->Window().isVisible());
        // The fake window is activated only by ShowWindow(), and it is not showing here, so the
        // activation is sent by hand.
        rig.slideshow.Form_Activate();
        QVERIFY(o.Look.TopDown);
        QVERIFY(LiveOutput::Of(*rig.engine).State().TopDownHeldOff);
        // The engine reports the value in effect, which is off during the hold although the option
        // above still says on.
        QVERIFY(!rig.engine->TopDown());

        // One path enters through the projector window's key handler, the other through the
        // controller's Form_KeyDown. The checks that follow are shared, so both must end in the
        // same state.
        if (fromProjector)
            QVERIFY(!rig.keys->KeyDown(Qt::Key_Escape, {}));
        else
            rig.Key(Qt::Key_Escape, {});
        QVERIFY(!rig.console->Modes().Ticked(M::Slideshow));
        QVERIFY(o.Look.TopDown);
        QVERIFY(!LiveOutput::Of(*rig.engine).State().TopDownHeldOff);
        QVERIFY(rig.engine->TopDown());
        QCOMPARE(rig.engine->ProjectorMonitorNumber(), qint16(2));
        QCOMPARE(o.Look.ProjectorDisplay, qint16(2));
        QVERIFY(rig.engine->Window().isVisible());
        QVERIFY(rig.engine->Cleared());
        QVERIFY(rig.view.shown);
        QVERIFY(!rig.window->visible);
        QVERIFY(!o.General.MouseOnly);
    }

    // Without a song the first queue item is opened as the mode starts, but
    // only when it is a song.
    void firstQueueItem_data() {
        QTest::addColumn<bool>("songFirst");
        QTest::newRow("a song first") << true;
        QTest::newRow("a picture first") << false;
    }
    void firstQueueItem() {
        QFETCH(bool, songFirst);
        SlideshowRig rig;
        const QString picture = rig.home.File(QStringLiteral("Cross.jpg"));
        // A queue made only to be written to disk. The console reads it back through OpenQueueFile
        // below, so the file has to be saved first.
        clsQue que;
        que.SetFileName(rig.home.File(QStringLiteral("data/Show.que")));
        que.SetSongFilename(rig.SongFile());
        // Titles and record ids run in parallel, so the position of the title picks the id.
        const QString song = rig.Songs().RecordIds().value(rig.Songs().Titles().indexOf(Abide));
        if (songFirst)
            que.AddItem(Abide, song);
        que.AddItem(QStringLiteral("Cross.jpg"), K::FileCode(K::Picture, picture));
        if (!songFirst)
            que.AddItem(Abide, song);
        QVERIFY(que.Save());
        rig.console->OpenQueueFile(que.FileName());
        // Leaves no song current, and the next line leaves no queue row selected, since rows count
        // from 1. Entering the mode then has to fall back on the first item.
        rig.console->ClearCurrentSong();
        rig.view.SelectQueueItem(0);
        rig.Enter(vbNo);
        QVERIFY(rig.console->Modes().Ticked(M::Slideshow));
        // The first row is selected in both cases. What differs is whether a song came to be
        // loaded, so a picture is selected but not shown.
        QCOMPARE(rig.view.QueueSelected(), 1);
        QCOMPARE(rig.console->Position().Song().SongSelected, songFirst);
        QVERIFY(!rig.engine->ShowingImage());
        QVERIFY(rig.window->visible);
    }

    // The keypad drives the console with NumLock on; with it off the keys
    // are those printed under the digits and do nothing here. Ctrl+X shows
    // the logo, Ctrl+Shift+X does not.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("logo");
        const int keypad = int(Qt::KeypadModifier);
        QTest::newRow("keypad 2") << int(Qt::Key_2) << keypad << "c1" << false << false;
        // With NumLock off the 2 on the keypad arrives as the Down key, still with the keypad
        // modifier, so that modifier alone must not make it a command.
        QTest::newRow("keypad 2, NumLock off")
            << int(Qt::Key_Down) << keypad << "a1" << false << false;
        // Clearing blanks the projector but keeps the place in the song, hence the unchanged "a1".
        QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << "a1" << true << false;
        QTest::newRow("keypad 0, NumLock off")
            << int(Qt::Key_Insert) << keypad << "a1" << false << false;
        QTest::newRow("top row 2") << int(Qt::Key_2) << 0 << "a1" << false << false;
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier) << "a1" << false
                                << true;
        QTest::newRow("Ctrl+Shift+X")
            << int(Qt::Key_X) << int(Qt::ControlModifier | Qt::ShiftModifier) << "a1" << false
            << false;
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, shown);
        QFETCH(bool, cleared);
        QFETCH(bool, logo);
        SlideshowRig rig;
        rig.OpenSong(Amazing);
        // Puts the first page, a1, on the projector before the mode starts, so that a key that
        // does nothing can be told from one that moves on.
        rig.console->cmdNextFull_Click();
        rig.Enter(vbNo);
        QCOMPARE(rig.Shown(), QStringLiteral("a1"));
        rig.Key(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(rig.Shown(), shown);
        QCOMPARE(rig.engine->Cleared(), cleared);
        QCOMPARE(rig.engine->ShowingCross(), logo);
        QVERIFY(rig.prompter.ScriptDone());
        // The banner leads what the window shows, centred.
        QVERIFY(rig.window->lines.value(0).trimmed() == QLatin1String("-Slideshow control mode-"));
        QVERIFY(rig.window->lines.value(0).startsWith(QLatin1Char(' ')));
    }

    // A right click on the first page of a part goes to the last page of the
    // part before; the projector shows only that page, not those between.
    void rightClickBack() {
        SlideshowRig rig;
        // The song plays Verse 2, whose last page is b3, and then Chorus 1, which starts at c1.
        // The two full steps below therefore end on c1, the first page of its part.
        ConsoleFixture::EditSong(rig.SongFile(), Amazing,
                                 {{SongFileLayout::PlayOrder, "Verse 2\r\nChorus 1\r\n"}});
        rig.OpenSong(Amazing);
        rig.console->cmdNextFull_Click();
        rig.console->cmdNextFull_Click();
        rig.Enter(vbNo);
        QCOMPARE(rig.Shown(), QStringLiteral("c1"));
        // Taken just before the click. A growth of exactly one proves that b3 went up without the
        // earlier pages of the verse being shown on the way.
        const quint64 screens = rig.engine->Showing().ScreensPutUp;
        rig.slideshow.Form_MouseDown(2);
        QCOMPARE(rig.Shown(), QStringLiteral("b3"));
        QCOMPARE(rig.engine->Showing().ScreensPutUp, screens + 1);
        // Stepping back must not leave the projector frozen, nor leave the controller remembering
        // a freeze.
        QVERIFY(!rig.engine->Frozen());
        QVERIFY(!rig.slideshow.WasFrozen);
        // And the left one goes on again.
        rig.slideshow.Form_MouseDown(1);
        QCOMPARE(rig.Shown(), QStringLiteral("c1"));
        // A click shows what a key shows: the banner's one blank line, then
        // the page.
        const QStringList clicked = rig.window->lines;
        // After the two presses the window must print the same lines as the click left.
        rig.Key(Qt::Key_5, Qt::KeypadModifier);
        rig.Key(Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(clicked, rig.window->lines);
        QCOMPARE(clicked.value(4), QString());
        QCOMPARE(clicked.value(5), QStringLiteral("c1"));
    }

    // What the window prints under the banner: the page on the projector
    // for a song or no queue, the kind of any other item (none for Flash),
    // and the frozen mark.
    void statusLines_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("frozen");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no queue") << "" << false << QStringList{"a1"};
        QTest::newRow("no queue, frozen") << "" << true << QStringList{"a1", "Projector frozen"};
        QTest::newRow("picture") << "-4/x.jpg" << false << QStringList{"Showing image"};
        QTest::newRow("verse") << "-7" << false << QStringList{"Bible verse"};
        QTest::newRow("audio") << "-10/a.wav" << false << QStringList{"Audio clip"};
        QTest::newRow("Flash") << "-11/a.swf" << true << QStringList{"Projector frozen"};
    }
    void statusLines() {
        QFETCH(QString, code);
        QFETCH(bool, frozen);
        QFETCH(QStringList, lines);
        SlideshowRig rig;
        rig.OpenSong(Amazing);
        rig.console->cmdNextFull_Click();
        // An empty code stands for no queue. Otherwise the view's rows and the console's list are
        // given the same single item, and it is selected as row 1.
        if (!code.isEmpty()) {
            rig.view.queueRows = {ConsoleQueueList::Row{QStringLiteral("item"), 0}};
            clsQue que;
            que.AddItem(QStringLiteral("item"), code);
            QVERIFY(rig.console->QueueList().Fill(que));
            rig.view.SelectQueueItem(1);
        }
        // Freezing comes after page a1 went up, so the frozen row still has a page to print above
        // the mark.
        if (frozen)
            rig.engine->Freeze();
        QCOMPARE(rig.slideshow.StatusLines(false), lines);
    }

    void itemKinds_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // The index is the item kind, so the order of the texts matters and the loop below must
        // end at the last index, 11. Kinds 2 and 6 share a text, as do 3 and 5; 0, 9 and 11 have
        // none.
        const char* texts[] = {"",
                               "Imported PowerPoint presentation",
                               "Launched PowerPoint",
                               "Launched other app or file",
                               "Showing image",
                               "Launched other app or file",
                               "Launched PowerPoint",
                               "Bible verse",
                               "Video clip",
                               "",
                               "Audio clip",
                               ""};
        for (int kind = 0; kind <= 11; ++kind)
            QTest::addRow("%d", kind) << kind << QString::fromLatin1(texts[kind]);
    }
    void itemKinds() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QCOMPARE(SlideshowControl::PrintSpecialItemKind(kind), text);
        // The kind is the number between the minus sign and the slash: "-4/path" gives 4.
        QCOMPARE(SlideshowControl::SpecialItemKind(QStringLiteral("-%1/path").arg(kind)), kind);
    }

    void centring() {
        const auto width = [](const QString& t) { return int(t.size()) * 10; };
        // Ten characters of 10 units take 100 of the 200. Half of the remaining 100 is 50, which
        // makes five blanks of 10.
        QCOMPARE(SlideshowControl::Centred(QStringLiteral("0123456789"), 200, width),
                 QStringLiteral("     0123456789"));
        // A line wider than the window gets no blanks.
        QCOMPARE(SlideshowControl::Centred(QStringLiteral("0123456789"), 50, width),
                 QStringLiteral("0123456789"));
    }

    // The slide resolution a projector monitor's width gives.
    void slideCodes_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("code");
        // The first five widths have codes of their own, 1 to 5. The last two match none of them
        // and get 2, the code of 800.
        const int rows[][2] = {{640, 1},  {800, 2},  {1024, 3}, {1280, 4},
                               {1600, 5}, {1366, 2}, {1920, 2}};
        for (const auto& r : rows)
            QTest::addRow("%d", r[0]) << r[0] << r[1];
    }
    void slideCodes() {
        QFETCH(int, width);
        QFETCH(int, code);
        QCOMPARE(SlideshowModeSteps::SlideResolutionCode(width), code);
    }

    // Detection takes the projector monitor's width, shows the entries
    // ticked and disabled and saves; turning it off gives them back.
    void slideResAutoDetect() {
        SlideshowRig rig;
        clsOptions& o = clsOptions::Instance();
        // Starts from a value that detection cannot give here: the projector monitor is 640 wide,
        // which is code 1.
        o.Misc.SlideResolution = 3;
        rig.console->SlideshowSteps().mnuSlideResAutoDetect_Click(true);
        QCOMPARE(o.Misc.SlideResolution, qint16(1));
        QVERIFY(o.Misc.SlideExportResAutodetect);
        QCOMPARE(rig.view.slideResolution, 1);
        QVERIFY(rig.view.slideResolutionAuto);
        // Reads the options back from where they were saved, so the next check covers the stored
        // value and not just the one in memory.
        o.LoadMisc();
        QCOMPARE(o.Misc.SlideResolution, qint16(1));
        rig.console->SlideshowSteps().mnuSlideResAutoDetect_Click(false);
        QVERIFY(!rig.view.slideResolutionAuto);
        rig.console->SlideshowSteps().ChooseSlideResolution(5);
        o.LoadMisc();
        QCOMPARE(o.Misc.SlideResolution, qint16(5));
        QVERIFY(!o.Misc.SlideExportResAutodetect);
    }

    // The window itself: over the whole primary screen, captioned by the
    // console, and its printed lines fit the screen.
    void window() {
        SlideshowRig rig;
        // The fake goes first. Its destructor sets the controller's view to null, which would cut
        // off the real window if it ran after that one had registered.
        rig.window.reset();
        frmMouseOnly w(rig.slideshow);
        QCOMPARE(rig.slideshow.View(), &w);
        QCOMPARE(w.geometry(), QGuiApplication::primaryScreen()->geometry());
        rig.OpenSong(Amazing);
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("Canticorama -  ")));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        VERIFY_CAPTIONS_FIT(&w);
        VERIFY_ACCESS_KEYS_UNIQUE(&w);
        w.Form_Activate();
        QCOMPARE(w.Lines().value(0).trimmed(), QStringLiteral("-Slideshow control mode-"));
        for (const QString& line : w.Lines())
            QVERIFY(w.TextWidth(line) <= w.width());
        // A key goes to the controller as the console's hot keys see it.
        rig.console->cmdNextFull_Click();
        QTest::keyClick(&w, Qt::Key_2, Qt::KeypadModifier);
        QCOMPARE(rig.Shown(), QStringLiteral("c1"));
        QTest::mouseClick(&w, Qt::RightButton);
        QCOMPARE(rig.Shown(), QStringLiteral("a1"));
        // The console may be unloaded first at shut-down: the window then
        // reaches nothing.
        rig.console->UseEngine(nullptr);
        rig.console.reset();
        // No result is compared. The key and the click only have to be taken by a window whose
        // controller is gone, without a crash.
        QTest::keyClick(&w, Qt::Key_2, Qt::KeypadModifier);
        QTest::mouseClick(&w, Qt::LeftButton);
    }
};

// The tests create widgets, which need a QApplication; with the widgets module in use this macro
// makes one before the slots run.
QTEST_MAIN(tst_Slideshow)
#include "tst_slideshow.moc"
