/*
 * Draws texts into preview boxes and into the engine's mini view, then judges the pictures by
 * their pixels: what is not the background colour counts as ink. A test first changes the shared
 * options, monitors, console or verse look, then builds an engine on them with Engine() or lets
 * Draw() do it. A box gets SetPictureBoxProperties before UpdatePictureBox, since the first lays
 * down the ground and colours and the second adds the words. The mini view needs no such calls
 * from a test, as the engine redraws it during Update, NextPiece and Clear.
 */
#include "projector/PreviewBox.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/ProjectorShowingPublisher.h"
#include "projector/VerseLookSource.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "tests/projector/FakeConsole.h"
#include "tests/projector/FakeMonitors.h"
#include "tests/projector/PixelProbes.h"
#include "tests/projector/TextRequest.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

// The console's mini view and the preview boxes: where the sketch puts its
// lines, which look it takes, and how it follows the engine's screens.
namespace {
using namespace probes;

// A text as a window hands it to the engine: lines joined by CR LF.
QString textOf(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

// The rows and columns where anything but the background is drawn.
struct Ink {
    // Edges are pixel indexes with both ends included, and -1 means no ink. inkOf sets the four
    // together at the first hit, so any() can do with top.
    int top = -1;
    int bottom = -1;
    int left = -1;
    int right = -1;
    bool any() const { return top >= 0; }
};

// A negative toRow means the last row, and rows outside the picture are cut off. A span that ends
// before it starts gives an Ink without ink, which horizontalPlacement relies on when it finds no
// gap.
Ink inkOf(const QImage& image, QRgb background, int fromRow = 0, int toRow = -1) {
    Ink ink;
    if (toRow < 0)
        toRow = image.height() - 1;
    for (int y = std::max(0, fromRow); y <= std::min(toRow, image.height() - 1); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The alpha is forced to full before comparing, so the background passed in must be
            // opaque too; otherwise the whole picture would count as ink.
            if ((image.pixel(x, y) | 0xFF000000) == background)
                continue;
            if (ink.top < 0)
                ink.top = y;
            ink.bottom = y;
            // Rows come in rising order, so top stays at the first hit and bottom follows the
            // latest, but columns start over in each row and need min and max. The starting -1
            // must not enter the min, or left would never leave it.
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    }
    return ink;
}

} // namespace

class MiniViewTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void verticalPlacement_data();
    void verticalPlacement();
    void horizontalPlacement_data();
    void horizontalPlacement();
    void textEffectsByKindNotLevel();
    void tooWideShrinksUntilItFits();
    void keepsTheProjectorsScale_data();
    void keepsTheProjectorsScale();
    void emptyScreenKeepsTheBackground();
    void onlyTheFirstScreenOfAText();
    void followsTheEngine();
    void frozenMiniViewRunsAhead();
    void frozenUpdateAfterClearWords();
    void refusedTextLeavesTheMiniView();
    void clearBlackensIt();
    void bibleLookInTheMiniViewOnly();
    void backgroundAndFrame();
    void songSketchWhateverShows_data();
    void songSketchWhateverShows();

private:
    clsProjector& Engine();
    // Prepares a box in the settings' look and draws the lines into it.
    PreviewBox Draw(const QStringList& lines, int width = 320, int height = 240);

    std::unique_ptr<clsOptions> options;
    FakeMonitors monitors;
    FakeConsole console;
    FixedVerseLook verses;
    // Declared last and so destroyed first, while the options, monitors, console and verse look it
    // was given still exist.
    std::unique_ptr<clsProjector> engine;
};

// Qt Test calls this before every test function and every data row, so what one test changes in
// the options or the fakes does not reach the next.
void MiniViewTest::init() {
    // The old engine goes first, because it was built on the options that the next line replaces.
    engine.reset();
    options = TestOptions();
    options->Set(&ProjectorLook::DefaultForeColor, number(White));
    options->Set(&ProjectorLook::DefaultBackColor, number(Black));
    options->Look.ProjectorGradientType = QStringLiteral("None");
    options->Look.UseFrame = false;
    options->Look.Shade = QStringLiteral("None");
    options->Look.VerticalCentered = QStringLiteral("True");
    options->Look.ProjectorHorizCentering = QStringLiteral("True");
    options->Misc.ShowSongInfoInMini = false;
    monitors = FakeMonitors();
    // The primary screen is on the left and the 640 x 480 projector on its right. Font sizes
    // depend on both widths, as tooWideShrinksUntilItFits works out.
    monitors.Add({0, 0, 1024, 768});
    monitors.Add({1024, 0, 640, 480});
    monitors.primarySize = QSize(1024, 768);
    console = FakeConsole();
    verses = FixedVerseLook();
}

// Replaces the engine of an earlier call, whose reference is dead from then on.
clsProjector& MiniViewTest::Engine() {
    engine = ProjectorSettingsLink::Engine(*options, &monitors);
    engine->SetConsole(&console);
    engine->SetVerseLookSource(&verses);
    return *engine;
}

// Keeps an engine the test has already built, together with what it shows, and builds one if there
// is none. QVERIFY cannot be used here, as it returns without a value, so a refused text gives a
// warning instead.
PreviewBox MiniViewTest::Draw(const QStringList& lines, int width, int height) {
    clsProjector& p = engine ? *engine : Engine();
    PreviewBox box(PreviewBox::Role::MiniView, width, height);
    p.SetPictureBoxProperties(box, false);
    // A preview text of one screen draws that screen.
    if (!p.UpdatePictureBox(box, textOf(lines)))
        qWarning("the text did not page");
    return box;
}

void MiniViewTest::verticalPlacement_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<bool>("infoInMini");
    // The top of the last line, as a formula of S (the box's scale height),
    // h (a line's height) and the block n x h.
    QTest::addColumn<QString>("formula");
    // With S = 240 and h = 20 the last line's top is 120 + 9.5 - 20 = 109.5 for one line and 120 +
    // 28.6 - 20 = 128.6 for four. Two lines at the top give 44.3, or 76.9 with the song
    // information; at the bottom they give 214 and 206.
    QTest::newRow("one line centred") << 1 << "True" << false << "S/2+h/2.1-h";
    QTest::newRow("four lines centred") << 4 << "True" << false << "S/2+3h/2.1-h";
    QTest::newRow("top") << 2 << "False" << false << "top";
    QTest::newRow("top with the song information") << 2 << "False" << true << "top/4";
    QTest::newRow("bottom") << 2 << "Bot" << false << "S-1.3h";
    QTest::newRow("bottom with the song information") << 2 << "Bot" << true << "S-1.7h";
}

void MiniViewTest::verticalPlacement() {
    QFETCH(int, lines);
    QFETCH(QString, vertical);
    QFETCH(bool, infoInMini);
    QFETCH(QString, formula);
    options->Look.VerticalCentered = vertical;
    options->Misc.ShowSongInfoInMini = infoInMini;
    clsProjector& p = Engine();
    // The request carries the song information choice alongside the option. Draw() keeps this
    // engine, so the box is drawn with that choice in force.
    QVERIFY(p.Update(TextRequest(QString(), infoInMini)));
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << QStringLiteral("Line %1").arg(i);
    const PreviewBox box = Draw(text);

    const double S = box.ScaleHeight();
    const double h = std::nearbyint(box.TextHeight(QStringLiteral("Doesn't matter")));
    // The block counts one line less than the text has, but at least one: four lines give n = 3,
    // one and two lines both give n = 1.
    const int n = lines > 1 ? lines - 1 : lines;
    const double middle = S / 2 + n * h / 2.1 - h;
    double y0 = 0;
    // The centred top is held at S - h, so a tall block cannot push its last line past the lower
    // edge.
    if (formula.startsWith("S/2"))
        y0 = std::min(middle, S - h);
    else if (formula == "top")
        y0 = middle - (S - middle) / 2;
    else if (formula == "top/4")
        y0 = middle - (S - middle) / 4;
    else if (formula == "S-1.3h")
        y0 = S - 1.3 * h;
    else if (formula == "S-1.7h")
        y0 = S - 1.7 * h;

    // The last line's ink lies in its line box; the first line's box is
    // 0.85 h higher for every line between.
    const double firstTop = y0 - (lines - 1) * 0.85 * h;
    const Ink ink = inkOf(box.Image(), Black);
    QVERIFY(ink.any());
    // Rounding down at the top and up at the bottom leaves room for ink in a pixel that the line
    // box covers in part.
    QVERIFY2(ink.top >= std::floor(box.ToPixels(firstTop)) &&
                 ink.bottom <= std::ceil(box.ToPixels(y0 + h)),
             qPrintable(QStringLiteral("ink %1..%2, lines %3..%4")
                            .arg(ink.top)
                            .arg(ink.bottom)
                            .arg(box.ToPixels(firstTop))
                            .arg(box.ToPixels(y0 + h))));
}

void MiniViewTest::horizontalPlacement_data() {
    QTest::addColumn<QString>("horizontal");
    QTest::newRow("centred") << "True";
    QTest::newRow("left block") << "Left";
    QTest::newRow("right block") << "Right";
}

void MiniViewTest::horizontalPlacement() {
    QFETCH(QString, horizontal);
    options->Look.ProjectorHorizCentering = horizontal;
    options->Look.VerticalCentered = QStringLiteral("False");
    const PreviewBox box =
        Draw({QStringLiteral("A rather longer line"), QStringLiteral("Short")}, 320, 240);
    const Ink all = inkOf(box.Image(), Black);
    QVERIFY(all.any());
    // Split the ink at the gap between the two lines.
    int gap = all.top;
    // The l reaches from the top of the first line to its baseline and the g goes below, so that
    // line has no blank row inside and the first blank one lies under it. Without a gap the search
    // stops one past all.bottom, second comes out empty and the check below fails.
    while (gap <= all.bottom && inkOf(box.Image(), Black, gap, gap).any())
        ++gap;
    const Ink first = inkOf(box.Image(), Black, all.top, gap - 1);
    const Ink second = inkOf(box.Image(), Black, gap, all.bottom);
    QVERIFY(first.any() && second.any());
    // The lines must differ in width: with equal ones the centred, left and right blocks would
    // look the same.
    QVERIFY(second.right - second.left < first.right - first.left);
    const int width = box.PixelWidth();
    if (horizontal == "True") {
        // Compares the blank columns on both sides: ink from 60 to 259 in a width of 320 leaves 60
        // and 320 - 1 - 259 = 60. A difference of 3 allows a shift of a pixel and a half.
        QVERIFY(qAbs(first.left - (width - 1 - first.right)) <= 3);
        QVERIFY(qAbs(second.left - (width - 1 - second.right)) <= 3);
    } else if (horizontal == "Left") {
        QVERIFY(qAbs(first.left - second.left) <= 2);
        // The block stands in the middle: the longest line is centred.
        QVERIFY(qAbs(first.left - (width - 1 - first.right)) <= 3);
    } else {
        // Here the right edges line up, while the longest line is still centred as in the left
        // block.
        QVERIFY(qAbs(first.right - second.right) <= 2);
        QVERIFY(qAbs(first.left - (width - 1 - first.right)) <= 3);
    }
}

void MiniViewTest::textEffectsByKindNotLevel() {
    const QStringList text{QStringLiteral("Shadow")};
    options->Look.ShadeColor = number(Red);
    options->Look.OutlineColor = number(Blue);
    // Draw() would keep an existing engine, so it is dropped here and the picture comes from one
    // built after the shade was set. For the same reason it does not matter which argument
    // QCOMPARE evaluates first.
    const auto drawn = [&](const QString& shade) {
        options->Look.Shade = shade;
        engine.reset();
        return Draw(text).Image();
    };
    const QImage plain = drawn(QStringLiteral("None"));
    QCOMPARE(drawn(QStringLiteral("RightMin")), drawn(QStringLiteral("RightMax")));
    QCOMPARE(drawn(QStringLiteral("OutlineMin")), drawn(QStringLiteral("OutlineMax")));
    QCOMPARE(drawn(QStringLiteral("BothLeftMinMed1")), drawn(QStringLiteral("BothLeftMaxMax")));
    // Equal pictures at two levels would also come out if no effect were drawn, so a right shadow
    // and an outline must differ from the plain text as well.
    QVERIFY(drawn(QStringLiteral("RightMed")) != plain);
    QVERIFY(drawn(QStringLiteral("LeftMed")) != drawn(QStringLiteral("RightMed")));
    QVERIFY(drawn(QStringLiteral("OutlineMed2")) != plain);
    // Words of other capitals are no effect.
    QCOMPARE(drawn(QStringLiteral("none")), plain);

    // The shadow goes in the shade colour, below and to its side.
    options->Look.Shade = QStringLiteral("RightMed");
    engine.reset();
    const PreviewBox box = Draw(text);
    // The extent of text and shadow together, used to narrow the search. A pixel counts when it
    // has exactly the shade colour, so blended edges do not.
    const Ink red = inkOf(box.Image(), Black);
    bool anyRed = false;
    for (int y = red.top; y <= red.bottom && !anyRed; ++y) {
        for (int x = red.left; x <= red.right; ++x) {
            if ((box.Image().pixel(x, y) | 0xFF000000) == Red) {
                anyRed = true;
                break;
            }
        }
    }
    QVERIFY(anyRed);
}

void MiniViewTest::tooWideShrinksUntilItFits() {
    const QString line(60, QLatin1Char('W'));
    const PreviewBox box = Draw({line}, 160, 120);
    // Sixty W are too wide for 160 pixels at the starting size, so drawing lowers the font size.
    // The box keeps the lowered size, and the width below is measured with it.
    QVERIFY(box.FontSize() < 6);
    QVERIFY(box.TextWidth(line) <= box.Width());

    // 12.8 points on a 1024-pixel primary screen, no more for the box than
    // the projector's 30 points for its 640 pixels.
    const PreviewBox fits = Draw({QStringLiteral("Short")}, 320, 240);
    // The projector's limit scaled to this box is 30 x 320 / 640 = 15 points, so the smaller 12.8
    // stands. The shrinking in the first box has no effect on this one, although both come from
    // the same engine.
    QCOMPARE(fits.FontSize(), 12.8);
}

void MiniViewTest::keepsTheProjectorsScale_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    using Kind = ProjectionRequest::Kind;
    QTest::newRow("song line") << int(Kind::Song) << "Amazing grace how sweet the sound";
    QTest::newRow("spontaneous line edge to edge")
        << int(Kind::SpontaneousText)
        << "Welcome to everyone joining us this morning, please take a seat and silence your "
           "phones, the service begins shortly";
    QTest::newRow("Bible text") << int(Kind::BibleVerse)
                                << "16 For God so loved the world, that he gave his only "
                                   "begotten Son";
}

// The share of its width a line takes in the mini view is no more than on
// the projector's screen (a monitor of 1920 pixels, a view of 320), and the
// line stays inside the view: what fits the projector visibly fits there.
void MiniViewTest::keepsTheProjectorsScale() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    monitors = FakeMonitors();
    monitors.Add({0, 0, 1280, 800});
    monitors.Add({1280, 0, 1920, 1080});
    monitors.primarySize = QSize(1280, 800);
    console.WithMiniView(320, 180);
    clsProjector& p = Engine();
    p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber()));
    // Makes sure the engine took the second monitor and not the 1280-pixel primary one, since the
    // projector's share below is measured against this width.
    QCOMPARE(p.Scene().Width(), 1920);
    QVERIFY(p.Update(TextRequest(text, false, ProjectionRequest::Kind(kind))));
    const QImage screen = p.Scene().Picture();
    const QImage mini = p.MiniView()->Image();
    // The ground colour is read from the corner, where no text stands, because a Bible text is
    // sketched in the verse look's colours and not in those of the options.
    const Ink projected = inkOf(screen, screen.pixel(0, 0) | 0xFF000000);
    const Ink sketched = inkOf(mini, mini.pixel(0, 0) | 0xFF000000);
    QVERIFY(projected.any() && sketched.any());
    // Both edges belong to the ink, hence the + 1. Ink 1200 pixels wide on the projector has a
    // share of 0.625; the leeway of 0.04 then allows 0.665, or 212 pixels, in the view of 320.
    const double screenShare = double(projected.right - projected.left + 1) / screen.width();
    const double miniShare = double(sketched.right - sketched.left + 1) / mini.width();
    // A line cut off at the side would have ink in the first or last column, so both must be
    // blank.
    QVERIFY2(sketched.left > 0 && sketched.right < mini.width() - 1 &&
                 miniShare <= screenShare + 0.04,
             qPrintable(QStringLiteral("projector %1..%2 of %3, mini view %4..%5 of %6")
                            .arg(projected.left)
                            .arg(projected.right)
                            .arg(screen.width())
                            .arg(sketched.left)
                            .arg(sketched.right)
                            .arg(mini.width())));
}

void MiniViewTest::emptyScreenKeepsTheBackground() {
    // Blue, so that a box merely left black would not pass.
    options->Set(&ProjectorLook::DefaultBackColor, number(Blue));
    clsProjector& p = Engine();
    PreviewBox box(PreviewBox::Role::MiniView, 160, 120);
    p.SetPictureBoxProperties(box, false);
    // An empty text asks for the engine's current screen. Before the first Update there is none,
    // and the call must still succeed; after the Update below there is one without words.
    QVERIFY(p.UpdatePictureBox(box, QString()));
    QVERIFY(!inkOf(box.Image(), Blue).any());
    QVERIFY(p.Update(TextRequest(QString())));
    QVERIFY(p.UpdatePictureBox(box, QString()));
    QVERIFY(!inkOf(box.Image(), Blue).any());
}

void MiniViewTest::onlyTheFirstScreenOfAText() {
    clsProjector& p = Engine();
    const QStringList lines{"One", "Two", "Three", "Four", "Five", "Six", "Seven"};
    PreviewBox whole(PreviewBox::Role::FilePreview, 320, 240);
    p.SetPictureBoxProperties(whole, false);
    QVERIFY(p.UpdatePictureBox(whole, lines.join(QStringLiteral("\r\n"))));

    QVERIFY(p.Update(TextRequest(lines.join(QStringLiteral("\r\n")))));
    // The text must page into several screens, otherwise the comparison could not tell the first
    // screen from the whole text.
    QVERIFY(p.ScreenCount() > 1);
    PreviewBox first(PreviewBox::Role::FilePreview, 320, 240);
    p.SetPictureBoxProperties(first, false);
    // This draws the engine's own current screen, which is the first one after an Update. The text
    // handed over directly above must give the same picture.
    QVERIFY(p.UpdatePictureBox(first, QString()));
    QCOMPARE(whole.Image(), first.Image());
}

void MiniViewTest::followsTheEngine() {
    console.WithMiniView();
    clsProjector& p = Engine();
    // The line with a lone slash parts the text into two screens.
    QVERIFY(p.Update(
        TextRequest(QStringLiteral("One\r\nTwo\r\nThree\r\n/\r\nA much longer fourth line"))));
    const Ink first = inkOf(p.MiniView()->Image(), Black);
    QVERIFY(first.any());
    // Taken after Update, so that its changes do not count and the step below must report exactly
    // one.
    const int changes = console.miniViewChanges;
    p.NextPiece(false);
    QCOMPARE(console.miniViewChanges, changes + 1);
    const Ink second = inkOf(p.MiniView()->Image(), Black);
    QVERIFY(second.any());
    // The second screen holds the longer line, so wider ink shows that the view has moved on and
    // was not just drawn again.
    QVERIFY(second.right - second.left > first.right - first.left);
    QCOMPARE(p.MiniView()->ScaleMode(), PreviewBox::Unit::Twip);
}

void MiniViewTest::frozenMiniViewRunsAhead() {
    console.WithMiniView();
    clsProjector& p = Engine();
    p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber()));
    QVERIFY(p.Update(TextRequest(QStringLiteral("One\r\n/\r\nA much longer second screen"))));
    const QString projected = p.DisplayText();
    const QImage before = p.MiniView()->Image();
    p.Freeze();
    p.Clear(true);
    // Red marks the projector's picture: if the step below drew on the scene while frozen, the
    // pixel at (10, 10) would lose it.
    p.Scene().Picture().fill(Red);
    p.NextPiece(false);
    // The step ends the cleared state and moves the engine to its second screen, while the
    // displayed text stays that of the first until Unfreeze.
    QVERIFY(!p.Cleared());
    QCOMPARE(p.CurrentPiece(), qint16(2));
    QVERIFY(p.MiniView()->Image() != before);
    QCOMPARE(p.DisplayText(), projected);
    QCOMPARE(p.Scene().Picture().pixel(10, 10) | 0xFF000000, Red);
    p.Unfreeze();
    QCOMPARE(p.DisplayText(), p.CurrentText());
}

void MiniViewTest::frozenUpdateAfterClearWords() {
    console.WithMiniView();
    clsProjector& p = Engine();
    p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber()));
    QVERIFY(p.Update(TextRequest(QStringLiteral("One"))));
    // Clearing the words sets both WordsCleared and Cleared. The Update below takes back Cleared
    // alone, so the words count as cleared even with a new text loaded.
    p.ClearWords();
    p.Freeze();
    QVERIFY(p.WordsCleared());
    QVERIFY(p.Cleared());
    // Red marks the old picture. The black corner checked below shows that the ground was painted
    // anew and the text was not written over what stood there.
    p.MiniView()->Image().fill(Red);
    QVERIFY(p.Update(TextRequest(QStringLiteral("Another text"))));
    QVERIFY(inkOf(p.MiniView()->Image(), Black).any());
    QCOMPARE(at(p.MiniView()->Image(), 1, 1), Black);
    QVERIFY(p.WordsCleared());
    QVERIFY(!p.Cleared());
    QCOMPARE(p.ShowingImage(), false);
}

void MiniViewTest::refusedTextLeavesTheMiniView() {
    console.WithMiniView();
    clsProjector& p = Engine();
    QVERIFY(p.Update(TextRequest(QStringLiteral("One\r\nTwo"))));
    const QImage before = p.MiniView()->Image();
    const int changes = console.miniViewChanges;
    QStringList lines;
    // The numbers 0 to 10000 make 10001 lines, which the engine refuses. The refusal must leave
    // the old picture in place and report no change to the console.
    for (int i = 0; i < 10001; ++i)
        lines << QString::number(i);
    QVERIFY(!p.Update(TextRequest(textOf(lines))));
    QCOMPARE(p.MiniView()->Image(), before);
    QCOMPARE(console.miniViewChanges, changes);
}

void MiniViewTest::clearBlackensIt() {
    options->Set(&ProjectorLook::DefaultBackColor, number(Blue));
    console.WithMiniView();
    clsProjector& p = Engine();
    p.InitializeDisplayBox(qint16(p.ProjectorMonitorNumber()));
    QVERIFY(p.Update(TextRequest(QStringLiteral("One\r\nTwo"))));
    // The ground is blue before the clear, so the black view afterwards is the work of Clear().
    QCOMPARE(p.MiniView()->Image().pixel(1, 1) | 0xFF000000, Blue);
    const quint64 screens = p.Showing().ScreensPutUp;
    p.Clear(false);
    QVERIFY(!inkOf(p.MiniView()->Image(), Black).any());
    // Clearing counts as putting up a screen, so the number rises by one.
    QCOMPARE(p.Showing().ScreensPutUp, screens + 1);
}

void MiniViewTest::bibleLookInTheMiniViewOnly() {
    options->Set(&ProjectorLook::DefaultBackColor, number(Red));
    options->Look.ProjectorHorizCentering = QStringLiteral("Left");
    verses.look.BackgroundColor = number(Blue);
    verses.look.TextColor = number(Yellow);
    verses.look.HorizontalCentering = QStringLiteral("True");
    verses.look.Shading = QStringLiteral("RightMax");
    console.WithMiniView();
    clsProjector& p = Engine();
    // A copy of the whole look: sketching a Bible text borrows the verse look, but must not write
    // it into the options.
    const ProjectorLook stored = options->Look;
    QVERIFY(p.Update(TextRequest(QStringLiteral("In the beginning\r\nGod created"), false,
                                 ProjectionRequest::Kind::BibleVerse)));
    QCOMPARE(p.MiniView()->Image().pixel(1, 1) | 0xFF000000, Blue);
    QCOMPARE(p.MiniView()->ForeColor(), QColor(Yellow));

    // Filled while the passage still shows, and yet this box keeps the red ground of the options.
    PreviewBox sample(PreviewBox::Role::FilePreview, 320, 240);
    p.SetPictureBoxProperties(sample, false);
    QVERIFY(p.UpdatePictureBox(sample, QStringLiteral("Sample")));
    QCOMPARE(sample.Image().pixel(1, 1) | 0xFF000000, Red);
    QVERIFY(options->Look == stored);
}

void MiniViewTest::backgroundAndFrame() {
    options->Look.UseFrame = true;
    options->Look.FrameColor = number(Yellow);
    options->Set(&ProjectorLook::DefaultBackColor, number(Blue));
    clsProjector& p = Engine();
    PreviewBox box(PreviewBox::Role::MiniView, 160, 120);
    // Red is neither the look's text colour nor the frame's, so white afterwards shows that the
    // text colour was set from the look.
    box.SetForeColor(QColor(Red));
    p.SetPictureBoxProperties(box, false);
    QCOMPARE(box.Image().pixel(1, 1) | 0xFF000000, Yellow);
    QCOMPARE(box.Image().pixel(80, 60) | 0xFF000000, Blue);
    // The frame leaves the text colour as the look has it.
    QCOMPARE(box.ForeColor(), QColor(White));
    QCOMPARE(box.ScaleMode(), PreviewBox::Unit::Twip);

    // A gradient look: the ramp runs from the gradient colour at the bottom
    // to the background colour at the top.
    options->Look.UseFrame = false;
    // Engine and box stay the same, so the changed look has to be read afresh by
    // SetPictureBoxProperties. The frame is off because it would cover the outer rows probed
    // below.
    options->Look.ProjectorGradientType = QStringLiteral("Ver");
    options->Look.ProjectorGradientColor = number(Red);
    p.SetPictureBoxProperties(box, false);
    // Over 120 rows the ramp changes by 255 / 120, about 2 per row, and its first line is already
    // a step on, so the ends are compared with a tolerance of 20.
    QVERIFY(near(at(box.Image(), 80, 119), Red, 20));
    QVERIFY(near(at(box.Image(), 80, 0), Blue, 20));
}

void MiniViewTest::songSketchWhateverShows_data() {
    QTest::addColumn<bool>("passage");
    QTest::addColumn<bool>("info");
    QTest::newRow("over a song") << false << false;
    QTest::newRow("over a song, with the lines") << false << true;
    QTest::newRow("over a passage") << true << false;
    QTest::newRow("over a passage, with the lines") << true << true;
}

// The sample of a setup is a song's text in the song look whatever shows: the
// same picture as the mini view's sketch of the sample while a song's text
// with that song information choice shows, and nothing of what shows changes.
void MiniViewTest::songSketchWhateverShows() {
    QFETCH(bool, passage);
    QFETCH(bool, info);
    options->Misc.ShowSongInfoInMini = true;
    verses.look.BackgroundColor = number(Blue);
    // Paging by the verse look would leave two of the sample's four lines on the sketch.
    verses.look.LinesPerPage = 2;
    clsProjector& p = Engine();
    // What shows gets the opposite song information choice, so the sketch has to take it from its
    // own argument and not from the current request.
    QVERIFY(p.Update(TextRequest(QStringLiteral("x"), !info,
                                 passage ? ProjectionRequest::Kind::BibleVerse
                                         : ProjectionRequest::Kind::Song)));
    const QString sample = QStringLiteral("One\r\nTwo\r\nThree\r\nFour");
    const ProjectorShowing before = p.Showing();
    QSignalSpy spy(&p.Publisher(), &ProjectorShowingPublisher::Changed);

    PreviewBox sketch(PreviewBox::Role::MiniView, 320, 240);
    QVERIFY(p.DrawSongSketch(sketch, sample, info));
    QCOMPARE(spy.count(), 0);
    QVERIFY(p.Showing() == before);

    PreviewBox asideBox(PreviewBox::Role::MiniView, 320, 240);
    // This Update replaces what shows, so it comes after the checks that the sketch changed
    // nothing.
    QVERIFY(p.Update(TextRequest(QStringLiteral("x"), info)));
    p.SetPictureBoxProperties(asideBox, false);
    QVERIFY(p.UpdatePictureBox(asideBox, sample));
    QCOMPARE(sketch.Image(), asideBox.Image());
    QCOMPARE(at(sketch.Image(), 1, 1), Black); // the song look's ground, not the verse look's
}

QTEST_MAIN(MiniViewTest)
#include "tst_miniview.moc"
