/*
 * Tests how LiveOutput carries requests to a projector engine: which requests change what shows,
 * which are announced through its publisher, and which take a covering window off. Tests build a
 * ProjectorRig, get the live output with LiveOutput::Of, make a request, then compare the live
 * state with the engine's own readings. Several tables hold the request itself as a Step, so one
 * test body serves many requests. Such bodies put a first text up before the step where the
 * outcome depends on what already shows. Signals are recorded from the point of connection, so
 * what is set up before connecting is not counted.
 */
#include "live/LiveCover.h"
#include "live/LiveOutput.h"
#include "live/LiveStatePublisher.h"
#include "projector/Pagination.h"
#include "projector/PreviewBox.h"
#include "tests/projector/ProjectorRig.h"
#include "tests/projector/TextRequest.h"
#include "tests/support/Waits.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Two transitions that differ in both name and direction, so a test can tell from the direction
// the engine last ran ("Left" or "Out") which of them was used.
const Transition Wipe(QStringLiteral("Wipe Left 20 0 None --- 25"));
const Transition Iris(QStringLiteral("Iris Out 15 0 None --- 25"));

// A request the live output is handed, applied to a live output whose item
// already shows with the wipe.
using Step = std::function<void(LiveOutput&)>;

// A window over the projector: how often it was taken off, and what the
// engine had put up when it was (it comes off before the engine draws).
struct CountedCover : LiveCover {
    explicit CountedCover(LiveOutput& live) : live(live) {}
    // Records the moment of removal instead of closing anything. The counters and the covered flag
    // must be read here, inside the call, because by the time the request returns the engine has
    // already drawn and the order can no longer be seen.
    void TakeOff() override {
        ++takenOff;
        putUpThen = live.Engine().Showing().ScreensPutUp + live.Engine().Showing().PicturesPutUp;
        coveredThen = live.Covered();
    }
    // Held by reference, so the live output, and the rig that owns its engine, must outlive the
    // cover.
    LiveOutput& live;
    int takenOff = 0;
    // Screens and pictures are added together, so a single comparison shows whether the engine put
    // up anything of either kind before the cover came off.
    quint64 putUpThen = 0;
    // Starts as true, the value the test rejects, so the check passes only if TakeOff ran and
    // found the live output already uncovered.
    bool coveredThen = true;
};

} // namespace

// Qt Test runs each private slot as a test. A slot with a twin whose name ends in _data runs once
// for each row of that twin, and QFETCH finds a column by its name and type, so a rename must be
// made in both places.
class tst_LiveOutput : public QObject {
    Q_OBJECT

private slots:
    void eachRequestSendsOnceOrNotAtAll_data();
    void eachRequestSendsOnceOrNotAtAll();
    void theEngineDrawsWithTheTransitionInEffect();
    void oneLiveOutputPerEngine();
    void aTransitionTakenLeavesTheSettingsAlone();
    void aPictureGoesUpWholeOrNotAtAll_data();
    void aPictureGoesUpWholeOrNotAtAll();
    void aCanvasMadeAheadIsLetGoWhenNoLongerWanted();
    void theMiniViewShowsOnlyWhatWasDrawn_data();
    void theMiniViewShowsOnlyWhatWasDrawn();
    void aFreshSetUpKeepsTheCaptionsWhenAsked_data();
    void aFreshSetUpKeepsTheCaptionsWhenAsked();
    void anUnreadableIconKeepsThePointer();
    void aMessageFitsTheLineOrNot_data();
    void aMessageFitsTheLineOrNot();
    void theSlideshowHoldsTopDownOff_data();
    void theSlideshowHoldsTopDownOff();
    void aPreviewIsSetAndCleared_data();
    void aPreviewIsSetAndCleared();
    void whatGoesUpTakesTheCoverOffFirst_data();
    void whatGoesUpTakesTheCoverOffFirst();
    void oneCoverAtATime();
};

// The expected values describe the state after the step, starting from the text "One" shown with
// the wipe. The number of sends counts the step alone. Shown text is compared with its closing
// line break, hence "One\r\n" for a request of "One".
void tst_LiveOutput::eachRequestSendsOnceOrNotAtAll_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("sends");
    QTest::addColumn<QString>("transition");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a text with another transition")
        << Step([](LiveOutput& l) { l.Show(TextRequest(QStringLiteral("Two"), false), Iris); }) << 1
        << Iris.Text() << QStringLiteral("Two\r\n");
    QTest::newRow("another transition alone") << Step([](LiveOutput& l) { l.UseTransition(Iris); })
                                              << 1 << Iris.Text() << QStringLiteral("One\r\n");
    // Asking for the transition already in effect changes nothing in the live state, so observers
    // hear nothing.
    QTest::newRow("the same transition again") << Step([](LiveOutput& l) { l.UseTransition(Wipe); })
                                               << 0 << Wipe.Text() << QStringLiteral("One\r\n");
    // The preview's own transition goes and comes back inside one request.
    QTest::newRow("a preview") << Step([](LiveOutput& l) {
        l.Preview(TextRequest(QStringLiteral("Two"), false), Iris);
    }) << 1 << Wipe.Text() << QStringLiteral("Two\r\n");
    // One line past the limit has the whole request refused: the old text stays up and no state is
    // sent, rather than a shortened text going live.
    QTest::newRow("a text too long to page") << Step([](LiveOutput& l) {
        l.Show(TextRequest(QStringLiteral("x\r\n").repeated(MaxPagedLines + 1), false), Wipe);
    }) << 0 << Wipe.Text() << QStringLiteral("One\r\n");
    // The engine's own change (a freeze from the projector window's keys)
    // reaches the observers of what is live.
    QTest::newRow("the engine frozen by itself") << Step([](LiveOutput& l) { l.Engine().Freeze(); })
                                                 << 1 << Wipe.Text() << QStringLiteral("One\r\n");
    // The text and the transition stay as they were, yet one state is sent, because the hold is
    // itself part of the live state (TopDownHeldOff).
    QTest::newRow("the slideshow's top-down hold")
        << Step([](LiveOutput& l) { l.HoldTopDownOff(); }) << 1 << Wipe.Text()
        << QStringLiteral("One\r\n");
}

void tst_LiveOutput::eachRequestSendsOnceOrNotAtAll() {
    QFETCH(Step, step);
    QFETCH(int, sends);
    QFETCH(QString, transition);
    QFETCH(QString, shown);
    ProjectorRig rig;
    LiveOutput& live = LiveOutput::Of(rig.p());
    // Shown before the connection below is made, so this text's own announcement is not in the
    // count.
    live.Show(TextRequest(QStringLiteral("One"), false), Wipe);
    QList<LiveState> sent;
    QObject::connect(&live.Publisher(), &LiveStatePublisher::Changed,
                     [&sent](const LiveState& now) { sent.append(now); });
    step(live);
    QCOMPARE(sent.size(), sends);
    QCOMPARE(live.TransitionCurrent().Text(), transition);
    QCOMPARE(live.State().Showing.DisplayText, shown);
    // What was sent is what is live, and what the engine shows.
    if (!sent.isEmpty())
        QVERIFY(sent.last() == live.State());
    // Checked for the rows that send nothing as well: a refused request must not leave the live
    // state and the engine telling different stories.
    QVERIFY(live.State().Showing == rig.p().Showing());
}

// Checks the transition at two levels: the one in effect, which later pages use, and the one the
// engine last ran. They part company after a preview, which runs with its own transition and
// leaves the one in effect alone.
void tst_LiveOutput::theEngineDrawsWithTheTransitionInEffect() {
    ProjectorRig rig;
    // With at most four lines preferred to a page, the ten lines shown below do not fit on one, so
    // NextPiece has a further page to put up.
    rig.o().Set(&ProjectorLook::PreferredMaxLines, 4);
    rig.o().Set(&ProjectorLook::PreferredMinLines, 2);
    LiveOutput& live = LiveOutput::Of(rig.p());
    live.Show(TextRequest(QStringLiteral("One"), false), Wipe);
    QCOMPARE(rig.p().CurrentTransition(), Wipe);
    // The next page of the item goes up with the wipe: its direction is the
    // one the engine last ran.
    rig.pacer.pauses.clear();
    live.Show(
        TextRequest(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n"), false),
        Wipe);
    rig.p().NextPiece(false);
    QCOMPARE(rig.p().LastTransitionDirection(), QStringLiteral("Left"));
    // The preview was drawn with the iris, hence the direction "Out", while the wipe is back in
    // effect as soon as the call returns.
    live.Preview(TextRequest(QStringLiteral("Two"), false), Iris);
    QCOMPARE(rig.p().LastTransitionDirection(), QStringLiteral("Out"));
    QCOMPARE(rig.p().CurrentTransition(), Wipe);
}

void tst_LiveOutput::oneLiveOutputPerEngine() {
    // Kept on the heap so this rig can be destroyed in the middle of the test while the second one
    // lives on.
    auto first = std::make_unique<ProjectorRig>();
    LiveOutput& one = LiveOutput::Of(first->p());
    // Addresses are compared, since asking twice for the same engine must give the same object,
    // not an equal one.
    QCOMPARE(&LiveOutput::Of(first->p()), &one);
    one.UseTransition(Iris);
    ProjectorRig second;
    LiveOutput& other = LiveOutput::Of(second.p());
    QVERIFY(&other != &one);
    // The iris given to the first live output has not leaked into this one, which starts with no
    // transition at all.
    QVERIFY(other.TransitionCurrent().IsEmpty());
    // The live output goes with its engine; the other engine's stays whole.
    first.reset();
    // The reference to the first live output dangles from here on and must not be used. Only the
    // second engine and its live output are exercised.
    other.UseTransition(Wipe);
    QCOMPARE(second.p().CurrentTransition(), Wipe);
}

void tst_LiveOutput::aTransitionTakenLeavesTheSettingsAlone() {
    ProjectorRig rig;
    clsOptions& o = rig.o();
    // The two projector flags are set to known values, so a request that marked the settings as
    // changed or unsaved would flip one of them. The general and CCLI flags are instead compared
    // with what they were before.
    o.ProjectorSaved = true;
    o.ProjectorChanged = false;
    const bool generalSaved = o.GeneralSaved();
    const bool ccliSaved = o.CCLISaved();
    LiveOutput::Of(rig.p()).UseTransition(Iris);
    QVERIFY(o.ProjectorSaved);
    QVERIFY(!o.ProjectorChanged);
    QCOMPARE(o.GeneralSaved(), generalSaved);
    QCOMPARE(o.CCLISaved(), ccliSaved);
}

void tst_LiveOutput::aPictureGoesUpWholeOrNotAtAll_data() {
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<bool>("canvasAhead");
    QTest::newRow("a picture drawn whole") << true << false;
    // A picture that fails half way must not leave its half on the screen.
    QTest::newRow("a picture that fails") << false << false;
    QTest::newRow("drawn on a canvas made ahead") << true << true;
    QTest::newRow("failed on a canvas made ahead") << false << true;
}

// The drawing function paints in both outcomes and differs only in its answer. A failed picture
// therefore leaves paint on the canvas it was given, and the test would see it if that canvas
// reached the scene.
void tst_LiveOutput::aPictureGoesUpWholeOrNotAtAll() {
    QFETCH(bool, drawn);
    QFETCH(bool, canvasAhead);
    ProjectorRig rig;
    LiveOutput& live = LiveOutput::Of(rig.p());
    // Green appears as a fill nowhere else here, so a screen left alone cannot be mistaken for the
    // red of the drawing or the blue of the ground.
    rig.scene().Picture().fill(Qt::green);
    // QImage shares its pixels until one side is written to, so this copy keeps the green picture
    // whatever is later drawn on the scene's.
    const QImage before = rig.scene().Picture();
    const QColor ground = rig.scene().GroundColor();
    live.PrepareCanvas(canvasAhead);
    QCOMPARE(live.HoldsCanvas(), canvasAhead);
    // A photo's pixels, some see-through, over a canvas that is not cleared
    // first: what goes up is what the same drawing gives at the key.
    QImage photo(QSize(64, 48), QImage::Format_ARGB32_Premultiplied);
    // Alpha is x + y, from 0 at the top left to 110 at the bottom right, so the red beneath shows
    // through everywhere. The format stores colours already multiplied by alpha and setPixel
    // writes the value as given, hence qPremultiply: at (60, 40) alpha is 100 and red 60 is stored
    // as 24.
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y,
                           qPremultiply(qRgba(x % 256, y % 256, (x ^ y) % 256, (x + y) % 256)));
    const auto draw = [&](QImage& target) {
        // Fills the whole target, so the result does not depend on what the canvas held before.
        target.fill(Qt::red);
        // The painter is a temporary that ends with this statement, so painting on the target is
        // finished before the function returns.
        QPainter(&target).drawImage(0, 0, photo);
        return drawn;
    };
    // Same size and format as the scene's picture, so the same drawing gives an image that can be
    // compared pixel for pixel.
    QImage atKey(before.size(), before.format());
    draw(atKey);
    const bool put = live.PutPicture(draw, Qt::blue);
    QCOMPARE(put, drawn);
    QCOMPARE(rig.scene().Picture().size(), before.size());
    QCOMPARE(rig.scene().Picture(), drawn ? atKey : before);
    // The ground colour goes with the picture: blue when it went up, and the earlier colour when
    // the drawing failed, so a failure does not leave new ground around an old picture.
    QCOMPARE(rig.scene().GroundColor(), drawn ? QColor(Qt::blue) : ground);
    // The canvas is used once, drawn on or not.
    QVERIFY(!live.HoldsCanvas());
}

// Asking twice for a canvas still leaves one held. Letting it go may take several calls, so the
// last check repeats the request itself on each try, not just the question whether a canvas is
// held.
void tst_LiveOutput::aCanvasMadeAheadIsLetGoWhenNoLongerWanted() {
    ProjectorRig rig;
    LiveOutput& live = LiveOutput::Of(rig.p());
    live.PrepareCanvas(true);
    live.PrepareCanvas(true);
    QVERIFY(live.HoldsCanvas());
    // One still being made is let go at a later call.
    QTRY_VERIFY_WITH_TIMEOUT((live.PrepareCanvas(false), !live.HoldsCanvas()), EventTimeoutMs);
}

void tst_LiveOutput::theMiniViewShowsOnlyWhatWasDrawn_data() {
    QTest::addColumn<bool>("miniView");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("drawn") << true << true;
    QTest::newRow("failed") << true << false;
    // Without a mini view there is nothing to draw, and that is no failure.
    QTest::newRow("no mini view") << false << true;
}

// The drawing function's answer decides whether the console is told of a change: told once if the
// box was drawn, not told if drawing failed. With no mini view the function is not called, and the
// result is still true.
void tst_LiveOutput::theMiniViewShowsOnlyWhatWasDrawn() {
    QFETCH(bool, miniView);
    QFETCH(bool, drawn);
    ProjectorRig rig;
    if (miniView)
        rig.console.WithMiniView();
    // Read after the mini view is set up, so a change counted during set-up does not disturb the
    // sum below.
    const int changes = rig.console.miniViewChanges;
    bool called = false;
    const bool result = LiveOutput::Of(rig.p()).DrawMiniView([&](PreviewBox& box) {
        called = true;
        box.Image().fill(Qt::red);
        return drawn;
    });
    QCOMPARE(result, drawn);
    QCOMPARE(called, miniView);
    QCOMPARE(rig.console.miniViewChanges, changes + (miniView && drawn ? 1 : 0));
}

void tst_LiveOutput::aFreshSetUpKeepsTheCaptionsWhenAsked_data() {
    QTest::addColumn<bool>("kept");
    QTest::newRow("reset") << false;
    QTest::newRow("kept") << true;
}

// The title stands for the captions: it is filled by showing a song, then compared after the
// projector is placed on another monitor.
void tst_LiveOutput::aFreshSetUpKeepsTheCaptionsWhenAsked() {
    QFETCH(bool, kept);
    ProjectorRig rig;
    rig.song.SongName = QStringLiteral("Amazing Grace");
    rig.Show(QStringLiteral("One"), true);
    const QString title = rig.scene().Title().Caption();
    QCOMPARE(title, QStringLiteral("Amazing Grace"));
    LiveOutput::Of(rig.p()).PlaceOn(2, kept ? LiveOutput::Captions::Kept
                                            : LiveOutput::Captions::Reset);
    // The comparison must equal the flag, so the reset row fails if the old title survives, just
    // as the kept row fails if it is lost.
    QCOMPARE(rig.scene().Title().Caption() == title, kept);
    QCOMPARE(rig.p().ProjectorMonitorNumber(), 2);
}

// Goes through a good icon, a missing file and a clearing in turn. The order matters, because the
// failed load is only telling when a known icon is already in place.
void tst_LiveOutput::anUnreadableIconKeepsThePointer() {
    ProjectorRig rig;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pointer.png"));
    // PNG keeps colours exactly, so the pointer's pixel can be compared with pure red after the
    // trip through the file.
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    QVERIFY(icon.save(file));
    LiveOutput& live = LiveOutput::Of(rig.p());
    QVERIFY(live.UsePointerIcon(file, 0));
    const QImage drawn = rig.scene().Icon().Image();
    QCOMPARE(drawn.pixelColor(1, 1), QColor(Qt::red));
    QVERIFY(!live.UsePointerIcon(dir.filePath(QStringLiteral("missing.ico")), 0));
    QCOMPARE(rig.scene().Icon().Image(), drawn);
    live.ClearPointerIcon();
    // Clearing, unlike a failed load, does replace the icon that was read from the file.
    QVERIFY(rig.scene().Icon().Image() != drawn);
}

void tst_LiveOutput::aMessageFitsTheLineOrNot_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("fits");
    QTest::newRow("a word") << QStringLiteral("Welcome") << true;
    // Eight characters repeated 200 times make 1600, far beyond the line, so the row does not hang
    // on exact font widths.
    QTest::newRow("a line far too long") << QStringLiteral("Welcome ").repeated(200) << false;
}

void tst_LiveOutput::aMessageFitsTheLineOrNot() {
    QFETCH(QString, message);
    QFETCH(bool, fits);
    ProjectorRig rig;
    // Set straight on the scene so there is something to lose: asking whether another message fits
    // must not replace the one on show.
    rig.scene().Message().SetCaption(QStringLiteral("On show"));
    QCOMPARE(LiveOutput::Of(rig.p()).MessageFits(message), fits);
    // The line on show keeps its text.
    QCOMPARE(rig.scene().Message().Caption(), QStringLiteral("On show"));
}

void tst_LiveOutput::theSlideshowHoldsTopDownOff_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("topDown");
    const auto hold = [](LiveOutput& l) { l.HoldTopDownOff(); };
    // A screen that goes up takes top-down from the look, which says on.
    const auto screen = [](LiveOutput& l) {
        l.Show(TextRequest(QStringLiteral("Two"), false), Wipe);
    };
    QTest::newRow("held") << Step(hold) << true << false;
    // The two helpers are captured by copy because they are locals of this function, while the
    // step runs later, when the test body fetches it.
    QTest::newRow("held through a screen") << Step([=](LiveOutput& l) {
        hold(l);
        screen(l);
    }) << true << false;
    // Ending with true brings top-down back at once, with no new screen needed.
    QTest::newRow("ended") << Step([=](LiveOutput& l) {
        hold(l);
        l.EndTopDownHold(true);
    }) << false << true;
    // Ending with false is followed here by a screen, which then takes top-down from the look
    // again because the hold no longer stands in its way.
    QTest::newRow("a screen after the end") << Step([=](LiveOutput& l) {
        hold(l);
        l.EndTopDownHold(false);
        screen(l);
    }) << false << true;
}

void tst_LiveOutput::theSlideshowHoldsTopDownOff() {
    QFETCH(Step, step);
    QFETCH(bool, held);
    QFETCH(bool, topDown);
    ProjectorRig rig;
    // Must be set before the first text goes up, since a screen takes its top-down from the look.
    // The check after that text makes sure there is something to hold off.
    rig.o().Set(&ProjectorLook::TopDown, true);
    LiveOutput& live = LiveOutput::Of(rig.p());
    live.Show(TextRequest(QStringLiteral("One"), false), Wipe);
    QVERIFY(rig.p().TopDown());
    step(live);
    QCOMPARE(live.State().TopDownHeldOff, held);
    QCOMPARE(rig.p().TopDown(), topDown);
    // The settings keep the look's own value throughout.
    QVERIFY(rig.o().Look.TopDown);
}

void tst_LiveOutput::aPreviewIsSetAndCleared_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("previewing");
    QTest::addColumn<bool>("clearAfter");
    QTest::addColumn<bool>("passage");
    // The flag given to PreviewOnPrimary is what ClearAfterPreview reports afterwards. NoPreview
    // does not touch it, so the last row ends with no preview and the flag still true.
    QTest::newRow("the setups' sample, cleared after")
        << Step([](LiveOutput& l) { l.PreviewOnPrimary(true); }) << true << true << false;
    QTest::newRow("the setups' look over what shows")
        << Step([](LiveOutput& l) { l.PreviewOnPrimary(false); }) << true << false << false;
    QTest::newRow("the Bible window's passage")
        << Step([](LiveOutput& l) { l.PreviewPassageOnPrimary(); }) << true << false << true;
    // The start's "no preview" ends only the preview itself.
    QTest::newRow("none after a sample") << Step([](LiveOutput& l) {
        l.PreviewOnPrimary(true);
        l.NoPreview();
    }) << false << true << false;
}

void tst_LiveOutput::aPreviewIsSetAndCleared() {
    QFETCH(Step, step);
    QFETCH(bool, previewing);
    QFETCH(bool, clearAfter);
    QFETCH(bool, passage);
    ProjectorRig rig;
    step(LiveOutput::Of(rig.p()));
    QCOMPARE(rig.p().Previewing(), previewing);
    QCOMPARE(rig.p().ClearAfterPreview(), clearAfter);
    QCOMPARE(rig.p().PreviewingBverse(), passage);
}

// The class is declared in a source file, so its moc output has to be included here, after the
// declaration. The tests defined below it are still part of the same class and run like the
// others.
QTEST_MAIN(tst_LiveOutput)
#include "tst_liveoutput.moc"

void tst_LiveOutput::whatGoesUpTakesTheCoverOffFirst_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("frozen");
    QTest::addColumn<bool>("takenOff");
    // The last two arguments are the columns in order: whether the projector is frozen before the
    // step, and whether the step must take the cover off. The Step parameter turns each lambda
    // into the type the column holds.
    const auto row = [](const char* name, Step step, bool frozen, bool takenOff) {
        QTest::newRow(name) << step << frozen << takenOff;
    };
    row(
        "clear", [](LiveOutput& l) { l.Clear(true); }, false, true);
    row(
        "clear with its transition", [](LiveOutput& l) { l.Clear(false); }, false, true);
    row(
        "clear the words", [](LiveOutput& l) { l.ClearWords(); }, false, true);
    row(
        "a text", [](LiveOutput& l) { l.Show(TextRequest(QStringLiteral("Two"), false), Wipe); },
        false, true);
    row(
        "the next screen", [](LiveOutput& l) { l.NextPiece(false); }, false, true);
    row(
        "the current screen again", [](LiveOutput& l) { l.DisplayCurrentScreen(false); }, false,
        true);
    row(
        "a slide", [](LiveOutput& l) { l.ShowSlide(QImage(64, 48, QImage::Format_RGB32)); }, false,
        true);
    row(
        "the logo", [](LiveOutput& l) { l.PictureShown(clsProjector::Picture::Cross); }, false,
        true);
    row(
        "a picture",
        [](LiveOutput& l) {
            l.PutPicture(
                [](QImage& i) {
                    i.fill(Qt::blue);
                    return true;
                },
                Qt::black);
        },
        false, true);
    // The projector window's own keys reach the engine without this owner.
    row(
        "the engine's own clear", [](LiveOutput& l) { l.Engine().Clear(true); }, false, true);
    // A frozen projector keeps its picture: nothing new reaches the
    // congregation, but a clear takes everything off.
    row(
        "a text on a frozen projector",
        [](LiveOutput& l) { l.Show(TextRequest(QStringLiteral("Two"), false), Wipe); }, true,
        false);
    row(
        "a clear on a frozen projector", [](LiveOutput& l) { l.Clear(true); }, true, true);
    // This row and the two after it leave the projected screen or picture in place, so the
    // covering window has to stay: changing the transition must not uncover the projector.
    row(
        "another transition", [](LiveOutput& l) { l.UseTransition(Iris); }, false, false);
    row(
        "the mini view redrawn", [](LiveOutput& l) { l.RedrawMiniView(); }, false, false);
    row(
        "a message", [](LiveOutput& l) { l.StartMessage(QStringLiteral("Car"), 5); }, false, false);
}

// Puts a text up, freezes if asked, covers the projector and then runs the step. The freeze comes
// before the cover and the connection, so the one state expected from covering is not mixed with
// one from freezing.
void tst_LiveOutput::whatGoesUpTakesTheCoverOffFirst() {
    QFETCH(Step, step);
    QFETCH(bool, frozen);
    QFETCH(bool, takenOff);
    ProjectorRig rig;
    // One line to a page makes three pages of the text below, so the row that asks for the next
    // screen has one to go to.
    rig.o().Set(&ProjectorLook::PreferredMaxLines, 1);
    LiveOutput& live = LiveOutput::Of(rig.p());
    live.Show(TextRequest(QStringLiteral("One\r\nTwo\r\nThree"), false), Wipe);
    if (frozen)
        live.Freeze();
    CountedCover cover(live);
    QList<LiveState> sent;
    QObject::connect(&live.Publisher(), &LiveStatePublisher::Changed,
                     [&sent](const LiveState& now) { sent.append(now); });
    live.Cover(cover);
    QVERIFY(live.State().Covered);
    QCOMPARE(sent.size(), 1);
    // Taken after the first text, just before the step. If the cover saw this same total, the step
    // had put nothing up by then.
    const quint64 before = rig.p().Showing().ScreensPutUp + rig.p().Showing().PicturesPutUp;
    step(live);
    QCOMPARE(cover.takenOff, takenOff ? 1 : 0);
    QCOMPARE(live.Covered(), !takenOff);
    QCOMPARE(live.State().Covered, !takenOff);
    // What follows concerns the moment of removal, which the rows that keep the cover do not have.
    if (!takenOff)
        return;
    // The live output already counts as uncovered while TakeOff runs, so a cover that asks from
    // inside the call gets the new answer.
    QVERIFY(!cover.coveredThen);
    QVERIFY(!sent.last().Covered);
    // Through this owner the window comes off before the engine draws; the
    // engine's own steps as they are told.
    if (QTest::currentDataTag() != QLatin1String("the engine's own clear"))
        QCOMPARE(cover.putUpThen, before);
    // Off once: what goes up next finds nothing over the projector.
    live.Clear(true);
    QCOMPARE(cover.takenOff, 1);
}

// Follows two windows through replacement and leaving. The count tells the two ways out apart: a
// replaced window is taken off, while one that reports its own leaving through Uncover is just
// forgotten.
void tst_LiveOutput::oneCoverAtATime() {
    ProjectorRig rig;
    LiveOutput& live = LiveOutput::Of(rig.p());
    CountedCover clip(live);
    CountedCover flash(live);
    live.Cover(clip);
    // Covering again with the same window is not a replacement, so it must not be told to go.
    live.Cover(clip);
    QCOMPARE(clip.takenOff, 0);
    // Another window over the projector takes the first one's place.
    live.Cover(flash);
    QCOMPARE(clip.takenOff, 1);
    QVERIFY(live.Covered());
    // A window that went by itself is no cover; one that is not the cover
    // leaves it.
    live.Uncover(clip);
    // The clip lost its place to the flash earlier, so its late Uncover must not remove the
    // flash's claim.
    QVERIFY(live.Covered());
    live.Uncover(flash);
    QVERIFY(!live.Covered());
    // With no cover left, the clear has nobody to call, and the flash's count stays at zero.
    live.Clear(true);
    QCOMPARE(flash.takenOff, 0);
}
