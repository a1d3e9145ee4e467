/*
 * Checks what clearing, word clearing, freezing and flash-freezing leave on the projector window,
 * on the mini view and in the engine's state. A test that needs other options sets them first,
 * then calls Engine(), which builds an engine from them on a white screen, and then drives it and
 * probes pixels, flags and counters. Surfaces are often painted in a telltale colour just before
 * the call under test, so that another colour found later must come from that call. Two tests
 * replace the pacer to compare the order of pauses, event handling and serial codes.
 */
#include "platform/Pacer.h"
#include "platform/Services.h"
#include "projector/PictureBox.h"
#include "projector/ProjectorSerialControl.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/VerseLookSource.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "tests/projector/FakeConsole.h"
#include "tests/projector/FakeMonitors.h"
#include "tests/projector/PixelProbes.h"
#include "tests/projector/TextRequest.h"

#include <QTemporaryDir>
#include <QTest>

// Clearing the projector, clearing the words, freezing and unfreezing, and
// the flash-freeze of RS-232 mode, seen on the window's and the mini view's
// pixels and in the engine's flags.
namespace {
using namespace probes;

// The pacer and the serial buttons write into one log, so the test sees the
// order of the pauses and the codes.
class RecordingPacer : public Pacer {
public:
    QStringList& log;
    // May stay empty, and DoEvents then logs without the suffix. When set, it is asked at the
    // moment of the call, so the log shows whether the window was visible at that point.
    std::function<bool()> windowShown;
    explicit RecordingPacer(QStringList& l) : log(l) {}
    void Sleep(int ms) override { log << QStringLiteral("Sleep %1").arg(ms); }
    void DoEvents() override {
        log << QStringLiteral("DoEvents%1").arg(windowShown && windowShown() ? " (shown)" : "");
    }
};

class RecordingSerial : public ProjectorSerialControl {
public:
    QStringList& log;
    explicit RecordingSerial(QStringList& l) : log(l) {}
    void PressUnfreeze() override { log << QStringLiteral("Unfreeze code"); }
    void PressFreeze() override { log << QStringLiteral("Freeze code"); }
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data fills the table for the test of that name, and init and cleanup run around
// each row, not just around each function.
class ClearFreezeTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clearAtOnce();
    void clearWithItsTransition_data();
    void clearWithItsTransition();
    void clearWhileFrozenThenUnfreeze();
    void unfreezeBringsBackWhatTheConsoleShows_data();
    void unfreezeBringsBackWhatTheConsoleShows();
    void clearWords_data();
    void clearWords();
    void clearWordsOnAGradient_data();
    void clearWordsOnAGradient();
    void clearWordsOnAFlyOutWhileEffectsRun();
    void flashFreezeOrder();
    void flashFreezeWithoutASerialLink();

private:
    // An engine set up on a 640 x 480 projector showing a white screen.
    clsProjector& Engine();

    std::unique_ptr<clsOptions> options;
    FakeMonitors monitors;
    FakeConsole console;
    FixedVerseLook verses;
    std::unique_ptr<clsProjector> engine;
    // One folder for the whole run, removed with the test object. Rows that save background.png
    // overwrite it with the same blue picture.
    QTemporaryDir dir;
};

// Replaces everything a row may have changed, so no setting carries over. The mini view is a
// quarter of the projector each way, 160 x 120 against 640 x 480, so window pixel (320, 240)
// matches mini pixel (80, 60).
void ClearFreezeTest::init() {
    options = TestOptions();
    monitors = FakeMonitors();
    monitors.Add({0, 0, 800, 600});
    monitors.Add({800, 0, 640, 480});
    console = FakeConsole();
    console.WithMiniView(160, 120);
    verses = FixedVerseLook();
}

// The engine must be gone before the next init() replaces the options it was built on. The pacer
// is set through a static function and would otherwise stay in force for the next test.
void ClearFreezeTest::cleanup() {
    engine.reset();
    Services::SetPacer(nullptr);
}

// The white fill replaces whatever the set-up drew, so black or a look's colour found later was
// put there by the test's own steps. The engine member keeps ownership of the result, and a second
// call would replace it.
clsProjector& ClearFreezeTest::Engine() {
    engine = ProjectorSettingsLink::Engine(*options, &monitors);
    engine->SetConsole(&console);
    engine->SetVerseLookSource(&verses);
    engine->InitializeDisplayBox(qint16(engine->ProjectorMonitorNumber()));
    engine->Scene().Picture().fill(White);
    engine->MiniView()->SetBackColor(QColor(White));
    return *engine;
}

void ClearFreezeTest::clearAtOnce() {
    clsProjector& p = Engine();
    QVERIFY(p.Update(
        TextRequest(QStringLiteral("One"), true, ProjectionRequest::Kind::SpontaneousText)));
    p.Scene().Picture().fill(White);
    p.MiniView()->SetBackColor(QColor(White));
    p.Scene().Buffer().Image().fill(Green);
    const quint64 screens = p.Showing().ScreensPutUp;
    p.Clear(true);
    QVERIFY(all(p.Scene().Picture(), Black));
    QVERIFY(all(p.MiniView()->Image(), Black));
    // Black whatever the box's back colour; the back colour stays.
    QCOMPARE(p.MiniView()->BackColor(), QColor(White));
    // No transition ran: the buffer is as it was.
    QVERIFY(all(p.Scene().Buffer().Image(), Green));
    // The kind of text and its song lines are still reported after an immediate clear, whereas
    // Clear(false) in the next test drops the verse flag. WordsCleared stays false because the
    // whole screen went, not just the words.
    QVERIFY(p.Cleared());
    QVERIFY(!p.WordsCleared());
    QCOMPARE(p.ShowingSpontaneousText(), true);
    QVERIFY(p.ShowingSongInfo());
    // A screen went up: whatever the console kept over the mini view is gone.
    QCOMPARE(p.Showing().ScreensPutUp, screens + 1);
}

void ClearFreezeTest::clearWithItsTransition_data() {
    QTest::addColumn<QString>("transition");
    QTest::addColumn<bool>("rs232");
    QTest::addColumn<bool>("disabled");
    QTest::newRow("no transition") << "" << false << false;
    QTest::newRow("wipe") << "Wipe Left 20 0 None --- 10" << false << false;
    QTest::newRow("fly-out") << "FlyOut Left 20 0 None --- 10" << false << false;
    QTest::newRow("fly-out in RS-232 mode") << "FlyOut Left 20 0 None --- 10" << true << false;
    QTest::newRow("fly-out, transitions off") << "FlyOut Left 20 0 None --- 10" << false << true;
}

void ClearFreezeTest::clearWithItsTransition() {
    QFETCH(QString, transition);
    QFETCH(bool, rs232);
    QFETCH(bool, disabled);
    options->Misc.TransitionClearAll = transition;
    options->Misc.TransitionsEnabled = true;
    console.rs232 = rs232;
    // The row "transitions off" switches them off here, at the console; the option above stays
    // enabled in all rows.
    console.disableTransitions = disabled;
    clsProjector& p = Engine();
    // An empty verse is enough to raise the verse flag, which the last check expects to fall.
    QVERIFY(p.Update(TextRequest(QString(), false, ProjectionRequest::Kind::BibleVerse)));
    p.Clear(false);
    QVERIFY(all(p.Scene().Picture(), Black));
    QVERIFY(!p.Scene().Buffer().Visible());
    QVERIFY(all(p.MiniView()->Image(), Black));
    QVERIFY(p.Cleared());
    QCOMPARE(p.ShowingImage(), false);
    QCOMPARE(p.ShowingBibleVerse(), false);
}

void ClearFreezeTest::clearWhileFrozenThenUnfreeze() {
    clsProjector& p = Engine();
    QVERIFY(p.Update(TextRequest(QStringLiteral("One\r\nTwo"))));
    p.Scene().Picture().fill(White);
    p.Freeze();
    // A freeze does not hold a clear back: the window turns black at once and the engine stays
    // frozen.
    p.Clear(false);
    QVERIFY(all(p.Scene().Picture(), Black));
    QVERIFY(p.Frozen());
    // The clear is on the projector already: nothing comes back.
    const quint64 screens = p.Showing().ScreensPutUp;
    p.Unfreeze();
    QVERIFY(!p.Frozen());
    QVERIFY(all(p.Scene().Picture(), Black));
    QCOMPARE(p.Showing().ScreensPutUp, screens);
    QVERIFY(console.log.isEmpty());
}

void ClearFreezeTest::unfreezeBringsBackWhatTheConsoleShows_data() {
    QTest::addColumn<QString>("showing");
    QTest::newRow("screen") << "screen";
    QTest::newRow("logo") << "logo";
    QTest::newRow("slide") << "slide";
    QTest::newRow("picture") << "picture";
    QTest::newRow("picture that is gone") << "missing picture";
}

void ClearFreezeTest::unfreezeBringsBackWhatTheConsoleShows() {
    QFETCH(QString, showing);
    clsProjector& p = Engine();
    QVERIFY(p.Update(TextRequest(QStringLiteral("One\r\nTwo"), true)));
    p.Freeze();
    const quint64 screens = p.Showing().ScreensPutUp;
    // The engine is told of the new picture while frozen. Both picture rows end in "picture" and
    // take the third branch, but only the row named exactly "picture" saves its file, so the other
    // one names a file that does not exist.
    if (showing == "logo") {
        p.PictureShown(clsProjector::Picture::Cross);
    } else if (showing == "slide") {
        // 32 x 24 has the window's 4:3 shape, so enlarged 20 times it covers 640 x 480 with no
        // border, and one colour can be expected everywhere.
        p.Scene().Slide().Resize(32, 24);
        p.Scene().Slide().Image().fill(Red);
        p.PictureShown(clsProjector::Picture::Slide);
    } else if (showing.endsWith("picture")) {
        // A picture a quarter of the window's height and the full width.
        QImage picture(64, 12, QImage::Format_RGB32);
        picture.fill(Blue);
        const QString file = dir.filePath(showing + QStringLiteral(".png"));
        p.SetShowingImageFileName(file);
        if (showing == "picture")
            QVERIFY(picture.save(file));
        options->Misc.ShowImageBackgroundColor = number(Green);
        p.PictureShown(clsProjector::Picture::Image);
    }
    p.Scene().Picture().fill(White);
    p.Unfreeze();
    QVERIFY(!p.Frozen());
    const QImage& window = p.Scene().Picture();
    if (showing == "screen") {
        // The current screen composed again, as the console set it.
        QCOMPARE(p.Showing().ScreensPutUp, screens + 1);
        QVERIFY(!p.Cleared());
        QVERIFY(p.ShowingSongInfo());
        QVERIFY(console.log.isEmpty());
    } else if (showing == "logo") {
        // The logo has a counter of its own; putting it back does not count as a screen.
        QCOMPARE(p.Showing().LogoPutBacks, quint64(1));
        QCOMPARE(p.Showing().ScreensPutUp, screens);
    } else if (showing == "slide") {
        QVERIFY(all(window, Red));
        QVERIFY(all(p.MiniView()->Image(), Red));
    } else if (showing == "picture") {
        // The 64 x 12 picture is enlarged tenfold to 640 x 120 and sits in the middle, from y =
        // 180 to 299. So (320, 240) hits the picture and (320, 100) the background colour above
        // it.
        QCOMPARE(at(window, 320, 240), Blue);
        QCOMPARE(at(window, 320, 100), Green);
        QCOMPARE(p.Scene().NewBackColor(), 0);
    } else {
        QVERIFY(all(window, Green));
    }
}

void ClearFreezeTest::clearWords_data() {
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("bible");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<QRgb>("window");
    QTest::addColumn<QRgb>("mini");
    QTest::newRow("plain colour") << "colour" << false << false << Red << Red;
    QTest::newRow("plain colour with frame") << "colour" << false << true << Red << Red;
    QTest::newRow("picture") << "picture" << false << false << Blue << Blue;
    // The settings still name the picture; the test drops the loaded one with ClearPicture(), and
    // the song's back colour takes over.
    QTest::newRow("picture named but none loaded")
        << "picture not loaded" << false << false << Red << Red;
    // The verse look without gradient keeps the colours the boxes have: the
    // buffer's black, and the song look's red the mini view was prepared in.
    QTest::newRow("verse look") << "colour" << true << false << Black << Red;
    QTest::newRow("verse look with the song frame") << "colour" << true << true << Black << Red;
}

void ClearFreezeTest::clearWords() {
    QFETCH(QString, background);
    QFETCH(bool, bible);
    QFETCH(bool, frame);
    QFETCH(QRgb, window);
    QFETCH(QRgb, mini);
    options->Set(&ProjectorLook::DefaultBackColor, number(Red));
    options->Look.ProjectorGradientType = QStringLiteral("None");
    options->Look.UseFrame = frame;
    options->Look.FrameColor = number(Green);
    // No verse row expects blue: it would show up if the verse look's own back colour were
    // painted.
    verses.look.BackgroundColor = number(Blue);
    verses.look.GradientType = QStringLiteral("None");
    if (background.startsWith("picture")) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Blue);
        const QString file = dir.filePath(QStringLiteral("background.png"));
        QVERIFY(picture.save(file));
        options->Set(&ProjectorLook::UseBackgroundImage, true);
        options->Set(&ProjectorLook::ProjectorBackgroundImageFileName, file);
    }
    clsProjector& p = Engine();
    if (background == "picture not loaded")
        p.ClearPicture();
    QVERIFY(p.Update(TextRequest(QStringLiteral("One\r\nTwo"))));
    // Raises the slide flag so that the check below can see ClearWords drop it.
    p.PictureShown(clsProjector::Picture::Slide);
    // The passage flag alone, over the song's screen.
    if (bible)
        p.PageAsPassage();
    // ClearWords has to work through a freeze: the words go at once, and the engine must still be
    // frozen afterwards.
    p.Freeze();
    p.Scene().Picture().fill(White);
    p.MiniView()->Image().fill(White);

    const quint64 screens = p.Showing().ScreensPutUp;
    p.ClearWords();
    const QImage& w = p.Scene().Picture();
    const QImage& m = p.MiniView()->Image();
    QCOMPARE(at(w, 320, 240), window);
    QCOMPARE(at(m, 80, 60), mini);
    // One pixel in from the corner lies on the frame, so it is green with a frame and plain
    // background without one.
    QCOMPARE(at(w, 1, 1), frame ? Green : window);
    QCOMPARE(at(m, 1, 1), frame ? Green : mini);
    if (background == "colour" && !bible) {
        QCOMPARE(p.Scene().NewBackColor(), number(Red));
        QCOMPARE(p.MiniView()->BackColor(), QColor(Red));
    }
    QVERIFY(p.Cleared());
    // ClearWords raises both flags, while Clear raises only the first.
    QVERIFY(p.WordsCleared());
    QVERIFY(p.Frozen());
    QCOMPARE(p.ShowingSlide(), false);
    QCOMPARE(p.ShowingBibleVerse(), bible ? true : false);
    QCOMPARE(p.Showing().ScreensPutUp, screens + 1);
}

void ClearFreezeTest::clearWordsOnAGradient_data() {
    QTest::addColumn<bool>("bible");
    QTest::addColumn<QString>("transition");
    QTest::newRow("song look") << false << "";
    QTest::newRow("verse look") << true << "";
    QTest::newRow("song look drawn on the window under a fly-out")
        << false << "FlyOut Up 30 0 None --- 10";
}

void ClearFreezeTest::clearWordsOnAGradient() {
    QFETCH(bool, bible);
    QFETCH(QString, transition);
    // Song look: red at the bottom toward blue at the top. Verse look: yellow
    // at the right edge toward black at the left.
    options->Set(&ProjectorLook::DefaultBackColor, number(Blue));
    options->Look.ProjectorGradientType = QStringLiteral("Ver");
    options->Look.ProjectorGradientColor = number(Red);
    options->Misc.TransitionClearWords = transition;
    options->Misc.TransitionsEnabled = true;
    verses.look.BackgroundColor = number(Black);
    verses.look.GradientType = QStringLiteral("Hor");
    verses.look.GradientColor = number(Yellow);
    clsProjector& p = Engine();
    if (bible)
        QVERIFY(p.Update(TextRequest(QString(), false, ProjectionRequest::Kind::BibleVerse)));
    p.Scene().SetNewBackColor(number(Blue));
    p.ClearWords();

    const QImage& w = p.Scene().Picture();
    const QImage& m = p.MiniView()->Image();
    // Positions come from each image's size, so one set of checks serves both: the middle of the
    // bottom edge is (319, 479) on the window and (79, 119) on the mini view. The tolerance of 20
    // leaves room for the gradient's steps near its ends.
    for (const QImage* image : {&w, &m}) {
        const int right = image->width() - 1;
        const int bottom = image->height() - 1;
        if (bible) {
            QVERIFY(near(at(*image, right, bottom / 2), Yellow, 20));
            QVERIFY(near(at(*image, 0, bottom / 2), Black, 20));
        } else {
            QVERIFY(near(at(*image, right / 2, bottom), Red, 20));
            QVERIFY(near(at(*image, right / 2, 0), Blue, 20));
            // Half way: between the two.
            const QRgb middle = at(*image, right / 2, bottom / 2);
            // An even blend of red and blue has about 127 of each. The limits accept that and
            // reject both end colours, whose red is 255 or 0.
            QVERIFY(qRed(middle) > 80 && qRed(middle) < 180 && qBlue(middle) > 80);
        }
    }
    QVERIFY(!p.Scene().Buffer().Visible());
    QVERIFY(p.WordsCleared());
}

void ClearFreezeTest::clearWordsOnAFlyOutWhileEffectsRun() {
    options->Set(&ProjectorLook::DefaultBackColor, number(Red));
    options->Look.ProjectorGradientType = QStringLiteral("None");
    options->Misc.TransitionClearWords = QStringLiteral("FlyOut Up 20 0 None --- 10");
    options->Misc.TransitionsEnabled = true;
    clsProjector& p = Engine();
    p.ClearWords();
    // Drawn on the window itself, under the copy of the old picture that
    // flew away.
    QVERIFY(all(p.Scene().Picture(), Red));
    QVERIFY(!p.Scene().Buffer().Visible());
    QCOMPARE(p.Scene().GroundColor(), QColor(Red));
}

void ClearFreezeTest::flashFreezeOrder() {
    QStringList log;
    RecordingPacer pacer(log);
    RecordingSerial serial(log);
    Services::SetPacer(&pacer);
    clsProjector& p = Engine();
    p.SetSerialControl(&serial);
    pacer.windowShown = [&p] { return p.Window().isVisible(); };
    p.Freeze();
    p.FlashFreeze();
    // The unfreeze code goes out while the window is visible, and 100 ms pass before the freeze
    // code. The last DoEvents still finds the window shown, so it is hidden only after that.
    // Comparing the whole list also catches an extra or missing step.
    QCOMPARE(log, (QStringList{"DoEvents (shown)", "Unfreeze code", "DoEvents (shown)", "Sleep 100",
                               "Freeze code", "DoEvents (shown)", "Sleep 75"}));
    QVERIFY(!p.Window().isVisible());
    QVERIFY(p.Frozen());
}

void ClearFreezeTest::flashFreezeWithoutASerialLink() {
    QStringList log;
    RecordingPacer pacer(log);
    Services::SetPacer(&pacer);
    clsProjector& p = Engine();
    p.FlashFreeze();
    // The same steps and pauses as above, less the two codes. No windowShown is set, so the
    // entries carry no suffix.
    QCOMPARE(log, (QStringList{"DoEvents", "DoEvents", "Sleep 100", "DoEvents", "Sleep 75"}));
    QVERIFY(!p.Window().isVisible());
}

// Supplies main() with the application object that a window needs. The .moc file is included
// because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(ClearFreezeTest)
#include "tst_clearfreeze.moc"
