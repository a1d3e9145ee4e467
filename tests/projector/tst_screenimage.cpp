/*
 * Composes projector screens into images in memory and checks the result by single pixels, by
 * counts of a colour in an area, or against stored reference pictures. Most tests build a rig, set
 * options and song fields, call Show() and then read the scene's picture, the labels' captions and
 * the engine's Showing() state. Settings must be in place before Show(), which composes with what
 * it finds. Two tests skip the rig and draw straight onto an ImageSurface to check shadows and
 * merged text copies.
 */
#include "projector/ImageSurface.h"
#include "projector/ScaledBackgroundCache.h"
#include "projector/ScreenComposer.h"
#include "projector/VerseLookSource.h"
#include "tests/projector/ImageCompare.h"
#include "tests/projector/ProjectorRig.h"

#include <QPainter>
#include <QTest>

namespace {
// Four lines, each closed with a line end, so that a heading line can be put in front of them as
// the verse picture does.
const QString Psalm = QStringLiteral("The LORD is my shepherd;\r\nI shall not want.\r\n"
                                     "He maketh me to lie down\r\nin green pastures:\r\n");

// Colour numbers as the options hold them, with red in the lowest byte and blue in the highest,
// the reverse of QRgb. Pass them through Rgb() before comparing them with a pixel.
constexpr qint32 Red = 0x0000FF;
constexpr qint32 Green = 0x00FF00;
constexpr qint32 Blue = 0xFF0000;
constexpr qint32 White = 0xFFFFFF;
constexpr qint32 Yellow = 0x00FFFF;

// Red rises from left to right and green from top to bottom, so a shifted, mirrored or badly
// scaled picture shows. In a 320 by 240 image with seed 0, the pixel at 160, 120 is (127, 127,
// 90). The seed shifts red and wraps at 256.
QImage Pattern(int w, int h, int seed) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 255 / w + seed) % 256, (y * 255 / h) % 256, 90));
    return image;
}

// Counts the pixels whose red, green and blue each lie within fuzz of the colour. The default of
// 40 takes in softened edges: for white, each channel must be at least 215.
int CountColor(const QImage& image, const QRect& area, QRgb color, int fuzz = 40) {
    int n = 0;
    // Clipping keeps pixel() inside the image; an area wholly outside it gives 0. QRect's bottom()
    // and right() are the last row and column inside, hence the <= in the loops.
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(color)) <= fuzz &&
                std::abs(qGreen(p) - qGreen(color)) <= fuzz &&
                std::abs(qBlue(p) - qBlue(color)) <= fuzz)
                ++n;
        }
    return n;
}

// Swaps the byte order: 0x800000 becomes red 0, green 0, blue 128. qRgb() sets full alpha, so the
// result can be compared directly with a pixel of an opaque picture.
QRgb Rgb(qint32 number) {
    return qRgb(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}
} // namespace

// Screens composed into real images: pixel probes and reference pictures.
class ScreenImageTest : public QObject {
    Q_OBJECT
private slots:
    void referencePictures_data();
    void referencePictures();
    void backgroundFrameAndText();
    void informationBarsAndFrame();
    void sharedPictureSlotIsReadAgain();
    void verseFrameStaysWithTheVerse();
    void shadowLiesOnItsSide_data();
    void shadowLiesOnItsSide();
    void mergedCopiesMatchOverpainting();
    void songInfoOnAFrozenProjector();
    void songInfoStraightOnTheWindow();
    void songInfoLinesArePlain();
    void nothingPagedYet();
};

// The string selects both the settings in referencePictures() and the file name of the reference.
// A name that has no branch there would be composed with the settings of "left-ramp".
void ScreenImageTest::referencePictures_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("song on picture") << "song-picture";
    QTest::newRow("verse on vignette") << "verse-vignette";
    QTest::newRow("left lines on ramp") << "left-ramp";
}

// Composes one screen with many settings at once and compares the whole picture with a stored one,
// so a change in any of them can show up here.
void ScreenImageTest::referencePictures() {
    QFETCH(QString, name);
    ProjectorRig rig(640, 480);
    FixedVerseLook verse;
    rig.p().SetVerseLookSource(&verse);
    // The same object as rig.o(); the branches below write through both names.
    clsOptions& look = rig.o();
    rig.song = {QStringLiteral("The Lord's my Shepherd"),
                QStringLiteral("12"),
                QStringLiteral("G"),
                QStringLiteral("Francis Rous"),
                QStringLiteral("1650"),
                QStringLiteral("Public domain")};
    // Number, key and licence number are switched on for all rows, but the verse row leaves info
    // false and so does not ask for the song information.
    rig.o().Misc.ShowNumber = true;
    rig.o().Misc.ShowKey = true;
    rig.o().Set(&MiscSettings::CCLINumber, QStringLiteral("1234"));
    bool info = false;
    ProjectionRequest::Kind kind = ProjectionRequest::Kind::Song;
    if (name == QLatin1String("song-picture")) {
        // The pixels go straight into the background slot. The file name set next is just a
        // setting that goes with it; this test creates no such file.
        rig.scene().Background().Image() = Pattern(320, 240, 0);
        rig.o().Set(&ProjectorLook::ProjectorBackgroundImageFileName,
                    QStringLiteral("pattern.jpg"));
        rig.o().Set(&ProjectorLook::UseBackgroundImage, true);
        look.Look.Shade = QStringLiteral("BothRightMedMin");
        look.Look.ShadeColor = 0;
        look.Look.OutlineColor = Blue;
        look.Look.UseFrame = true;
        look.Look.FrameColor = Yellow;
        // Turned off so that the labels' back colours are painted as bars over the picture.
        look.Look.ProjectorLabelsTransparant = false;
        look.Look.ProjectorTransparantCopyright = false;
        rig.o().Look.ProjectorTitleAuthorFrame = QStringLiteral("Box");
        look.Look.ProjectorTitleAuthorFrameColor = Red;
        look.Set(&ProjectorLook::SongNameBackColor, 0x404040);
        look.Set(&ProjectorLook::AuthorBackColor, 0x202020);
        look.Set(&ProjectorLook::CopyrightBackColor, 0x303030);
        info = true;
    } else if (name == QLatin1String("verse-vignette")) {
        // The verse row writes its settings to the verse look and leaves the song's options alone,
        // because a passage is composed from that look.
        verse.look.GradientType = QStringLiteral("VigMed");
        verse.look.GradientColor = Blue;
        verse.look.BackgroundColor = 0;
        verse.look.Shading = QStringLiteral("OutlineMax");
        verse.look.OutlineColor = Red;
        verse.look.TextColor = White;
        verse.look.FontSize = 24;
        verse.look.HorizontalCentering = QStringLiteral("Left");
        verse.look.BibleFirstLineCentered = true;
        // The heading and the four psalm lines make five, so with room for eight they stay on one
        // screen.
        verse.look.LinesPerPage = 8;
        kind = ProjectionRequest::Kind::BibleVerse;
    } else {
        // No background picture here: the ramp runs between the gradient colour, a dark blue, and
        // the back colour, a dark red, read with red in the lowest byte.
        look.Look.ProjectorGradientType = QStringLiteral("Hor");
        look.Look.ProjectorGradientColor = 0x800000;
        look.Set(&ProjectorLook::DefaultBackColor, 0x000040);
        look.Look.ProjectorHorizCentering = QStringLiteral("Left");
        look.Look.Shade = QStringLiteral("LeftMax");
        look.Look.ShadeColor = 0x101010;
        look.Set(&ProjectorLook::DoubleSpace, QStringLiteral("Half"));
        look.Look.VerticalCentered = QStringLiteral("Bot");
        rig.o().Look.ProjectorTitleAuthorFrame = QStringLiteral("Shadow");
        look.Set(&ProjectorLook::SongNameForeColor, White);
        look.Set(&ProjectorLook::AuthorForeColor, White);
        look.Set(&ProjectorLook::CopyrightForeColor, Yellow);
        look.Set(&ProjectorLook::SongNameBackColor, 0x400000);
        look.Set(&ProjectorLook::AuthorBackColor, 0x400000);
        look.Look.ProjectorLabelsTransparant = false;
        look.Look.ProjectorTitleAuthorFrameColor = Green;
        info = true;
    }
    // The verse row gets its reference as an extra first line, the one BibleFirstLineCentered
    // applies to while the rest is set to the left.
    rig.Show(name == QLatin1String("verse-vignette") ? QStringLiteral("Psalm 23:1-2\r\n") + Psalm
                                                     : Psalm,
             info, kind);
    // The directory macro has to be a string literal, since it is joined with "/%1.png" at compile
    // time.
    QVERIFY(MatchesReference(rig.scene().Picture(),
                             QStringLiteral(CANTICORAMA_REFERENCE_DIR "/%1.png").arg(name), name));
}

// Checks a plain song screen without song information: frame at the edges, back colour inside it,
// the words in the middle.
void ScreenImageTest::backgroundFrameAndText() {
    ProjectorRig rig(640, 480);
    clsOptions& look = rig.o();
    look.Set(&ProjectorLook::DefaultBackColor, Blue);
    look.Set(&ProjectorLook::DefaultForeColor, White);
    look.Look.UseFrame = true;
    look.Look.FrameColor = Red;
    rig.Show(QStringLiteral("Amazing grace\r\n"));
    const QImage& shown = rig.scene().Picture();
    const int fw = rig.p().FrameWidth(); // 5 on a 640-pixel monitor
    QCOMPARE(fw, 5);
    // With a frame of 5, columns 0 to 4 and 635 to 639 belong to it. The probes take the corner,
    // the innermost column on each side and the bottom row; column 6 is already background.
    QCOMPARE(shown.pixel(0, 0), Rgb(Red));
    QCOMPARE(shown.pixel(fw - 1, 240), Rgb(Red));
    QCOMPARE(shown.pixel(639 - fw + 1, 240), Rgb(Red));
    QCOMPARE(shown.pixel(fw + 1, 240), Rgb(Blue));
    QCOMPARE(shown.pixel(320, 479), Rgb(Red));
    // The line is centred in the middle of the screen: white only there.
    QVERIFY(CountColor(shown, QRect(200, 200, 240, 80), Rgb(White)) > 300);
    QCOMPARE(CountColor(shown, QRect(10, 10, 620, 150), Rgb(White)), 0);
    // On a projector that is not frozen, the text put up is the one just paged.
    QCOMPARE(rig.p().DisplayText(), rig.p().CurrentText());
    QVERIFY(rig.p().DisplayText().startsWith(QStringLiteral("Amazing grace\r\n")));
    QCOMPARE(rig.scene().NewBackColor(), Blue);
}

// Gives each bar and the frame a colour of its own, so that counting one colour finds one element.
void ScreenImageTest::informationBarsAndFrame() {
    ProjectorRig rig(640, 480);
    clsOptions& look = rig.o();
    look.Set(&ProjectorLook::DefaultBackColor, 0);
    look.Look.ProjectorLabelsTransparant = false;
    look.Look.ProjectorTransparantCopyright = false;
    look.Set(&ProjectorLook::SongNameBackColor, Green);
    look.Set(&ProjectorLook::AuthorBackColor, Blue);
    look.Set(&ProjectorLook::CopyrightBackColor, Red);
    rig.o().Look.ProjectorTitleAuthorFrame = QStringLiteral("Box");
    look.Look.ProjectorTitleAuthorFrameColor = Yellow;
    rig.song.SongName = QStringLiteral("Abide with me");
    rig.song.Author = QStringLiteral("Henry F. Lyte");
    rig.song.Publisher = QStringLiteral("Public domain");
    rig.Show(QStringLiteral("Abide with me\r\n"), true);
    const QImage& shown = rig.scene().Picture();
    QVERIFY(rig.p().ShowingSongInfo());
    QVERIFY(rig.p().Showing().SongInfoOnProjector);
    QCOMPARE(rig.scene().Title().Caption(), QStringLiteral("Abide with me"));
    // The captions are dressed up on the way: "By " goes in front of the author, and the publisher
    // gets a space on either side.
    QCOMPARE(rig.scene().Author().Caption(), QStringLiteral("By Henry F. Lyte"));
    QCOMPARE(rig.scene().Copyright().Caption(), QStringLiteral(" Public domain "));
    // Title bar at the top, author bar under it, copyright bar at the bottom,
    // the frame around the block; nothing of them in the middle of the screen.
    QVERIFY(CountColor(shown, QRect(0, 0, 640, 40), Rgb(Green)) > 100);
    QVERIFY(CountColor(shown, QRect(0, 20, 640, 50), Rgb(Blue)) > 100);
    QVERIFY(CountColor(shown, QRect(0, 440, 640, 40), Rgb(Red)) > 100);
    QVERIFY(CountColor(shown, QRect(0, 0, 640, 80), Rgb(Yellow)) > 100);
    // Rows 150 to 299 must hold none of the four colours, which keeps the bars and their frame out
    // of the area of the words.
    for (QRgb c : {Rgb(Green), Rgb(Blue), Rgb(Red), Rgb(Yellow)})
        QCOMPARE(CountColor(shown, QRect(0, 150, 640, 150), c), 0);
}

void ScreenImageTest::sharedPictureSlotIsReadAgain() {
    // Verse pictures and previews pass through the same picture slot: a new
    // picture of the same size must not be answered from the cache.
    ProjectorRig rig(640, 480);
    // The name stays the same for all three pictures, as does their size, so neither can tell the
    // engine that the slot has changed.
    rig.o().Set(&ProjectorLook::ProjectorBackgroundImageFileName, QStringLiteral("picture.jpg"));
    rig.o().Set(&ProjectorLook::UseBackgroundImage, true);
    QImage first(64, 48, QImage::Format_RGB32);
    first.fill(Qt::red);
    rig.scene().Background().Image() = first;
    rig.Show(QStringLiteral("One\r\n"));
    // A point near the corner, away from the words and with no frame set up in this test, shows
    // the scaled background itself.
    QCOMPARE(rig.scene().Picture().pixel(3, 3), qRgb(255, 0, 0));
    QImage second(64, 48, QImage::Format_RGB32);
    second.fill(Qt::green);
    rig.scene().Background().Image() = second;
    rig.Show(QStringLiteral("Two\r\n"));
    QCOMPARE(rig.scene().Picture().pixel(3, 3), qRgb(0, 255, 0));
    // Painted into in place, the slot's picture is new again.
    QPainter(&rig.scene().Background().Image()).fillRect(0, 0, 64, 48, Qt::blue);
    // The temporary painter ended with its own statement, so the blue is in the slot before Show()
    // composes.
    rig.Show(QStringLiteral("Three\r\n"));
    QCOMPARE(rig.scene().Picture().pixel(3, 3), qRgb(0, 0, 255));
    // The same picture again is not scaled again.
    ScaledBackgroundCache cache;
    cache.Scaled(second, QSize(640, 480));
    cache.Scaled(second, QSize(640, 480));
    // Two requests for the same picture and size, one scaling: the second was answered from the
    // cache.
    QCOMPARE(cache.Scalings(), 1);
}

// Shows a verse and then a song on one engine. The verse look must rule the first screen alone:
// its green frame and ramp may not remain on the song's, nor get into the options.
void ScreenImageTest::verseFrameStaysWithTheVerse() {
    ProjectorRig rig(640, 480);
    FixedVerseLook verse;
    verse.look.UseFrame = true;
    verse.look.FrameColor = Green;
    verse.look.GradientType = QStringLiteral("Hor");
    verse.look.GradientColor = Blue;
    rig.p().SetVerseLookSource(&verse);
    rig.o().Look.UseFrame = true;
    rig.o().Look.FrameColor = Red;
    rig.o().Set(&ProjectorLook::DefaultBackColor, 0);
    // A copy by value, so it keeps the settings as they were before the verse is shown.
    const ProjectorLook before = rig.o().Look;

    rig.Show(QStringLiteral("John 3:16\r\n"), false, ProjectionRequest::Kind::BibleVerse);
    QCOMPARE(rig.scene().Picture().pixel(0, 240), Rgb(Green));
    // This point lies above the words. Black would mean that the song's back colour was used in
    // place of the ramp.
    QVERIFY(rig.scene().Picture().pixel(320, 60) != qRgb(0, 0, 0)); // the verse ramp
    QCOMPARE(rig.o().Look, before);

    rig.Show(QStringLiteral("Amazing grace\r\n"));
    QCOMPARE(rig.scene().Picture().pixel(0, 240), Rgb(Red));
    // Back to the song's plain black at the very point where the ramp was.
    QCOMPARE(rig.scene().Picture().pixel(320, 60), qRgb(0, 0, 0));
}

// Besides the values that name a side and a strength, two short ones must work: "Right" throws the
// shadow to the right, "True" to the left.
void ScreenImageTest::shadowLiesOnItsSide_data() {
    QTest::addColumn<QString>("shade");
    QTest::addColumn<bool>("right");
    QTest::newRow("left") << "LeftMax" << false;
    QTest::newRow("right") << "RightMax" << true;
    QTest::newRow("old right") << "Right" << true;
    QTest::newRow("old left") << "True" << false;
}

// Draws a single tall letter on black with a red shadow, then compares how much red lies in the
// left and right halves of the image.
void ScreenImageTest::shadowLiesOnItsSide() {
    QFETCH(QString, shade);
    QFETCH(bool, right);
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    ImageSurface surface(image);
    QFont font(QStringLiteral("Arial"));
    // A large size gives the shadow enough pixels to count clearly.
    font.setPointSize(150);
    surface.SetFont(font);
    float k = 0;
    QVERIFY(ScreenComposer::DrawLineWithEffects(surface, QStringLiteral("I"), 300, 100, shade, Red,
                                                Blue, White, k));
    // The shadow shows beside the letter on its own side only.
    const int leftRed = CountColor(image, QRect(0, 0, 320, 480), qRgb(255, 0, 0), 10);
    const int rightRed = CountColor(image, QRect(320, 0, 320, 480), qRgb(255, 0, 0), 10);
    const int white = CountColor(image, image.rect(), qRgb(255, 255, 255), 10);
    // Makes sure the letter itself was drawn before its shadow is judged.
    QVERIFY(white > 1000);
    // The wrong half may hold a little red, but the right one needs over five times as much plus
    // 20: with 10 red pixels on the left, a right shadow needs more than 70 on the right.
    QVERIFY2(right ? rightRed > 5 * leftRed + 20 : leftRed > 5 * rightRed + 20,
             qPrintable(QStringLiteral("%1 %2").arg(leftRed).arg(rightRed)));
}

void ScreenImageTest::mergedCopiesMatchOverpainting() {
    // Copies of one colour are merged into one mask; the picture must be the
    // one that painting them one over the other gives.
    QImage merged(300, 120, QImage::Format_ARGB32_Premultiplied);
    merged.fill(QColor(20, 40, 60));
    // Copied before anything is drawn, so both pictures start from the same ground. QImage
    // separates the two on the first write.
    QImage painted = merged;
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(48);
    font.setBold(true);
    const QString text = QStringLiteral("Grace");
    QVector<TextCopy> copies;
    // Five red copies from (10, 10) to (14, 18), each one pixel further right and two further
    // down, so they overlap heavily. That is where merging could differ from painting.
    for (int i = 0; i < 5; ++i)
        copies.append({QPointF(10 + i, 10 + 2 * i), QColor(200, 0, 0)});
    // The light copy comes last and lies over the red ones. Merging must keep this order, or red
    // would cover it.
    copies.append({QPointF(12, 11), QColor(250, 250, 250)});
    ImageSurface surface(merged);
    surface.SetFont(font);
    surface.WriteText(text, copies);
    ImageSurface one(painted);
    one.SetFont(font);
    // One copy per call leaves nothing to merge, which makes this picture the yardstick.
    for (const TextCopy& c : copies)
        one.WriteText(text, {c});
    QCOMPARE(CountDifferent(merged, painted, 2), 0);
}

// Puts a song up, freezes, pages the next song and asks for its information. Just the mini view
// and the flag may follow; the projector's picture, captions and screen count stay.
void ScreenImageTest::songInfoOnAFrozenProjector() {
    ProjectorRig rig(640, 480);
    rig.o().Misc.ShowNumber = true;
    rig.o().Misc.ShowSongInfoInMini = true;
    rig.song.SongName = QStringLiteral("Holy, Holy, Holy");
    rig.song.SongNumber = QStringLiteral("7:555");
    rig.Show(QStringLiteral("Holy, holy, holy\r\n"), true);
    // Of the number field "7:555", the projector's title shows the part before the colon. The mini
    // view has the same line as long as the projector is not frozen.
    QCOMPARE(rig.scene().Title().Caption(), QStringLiteral("7 Holy, Holy, Holy"));
    QCOMPARE(rig.p().Showing().MiniViewSongInfo.Title, QStringLiteral("7 Holy, Holy, Holy"));
    // The count and the picture are taken before the freeze, as the state the audience must keep.
    const quint64 screens = rig.p().Showing().ScreensPutUp;
    const QImage before = rig.scene().Picture();
    rig.p().Freeze();
    // The next song's text goes in without its lines while frozen.
    rig.song.SongName = QStringLiteral("Crown Him");
    rig.Show(QStringLiteral("Crown Him\r\n"));
    // The new text was shown without asking for the information, so the flag is off even though
    // the old lines are still on the projector.
    QVERIFY(!rig.p().ShowingSongInfo());
    rig.p().ShowSongInfo(true, clsProjector::SongInfoTarget::Window);
    // The audience keeps its picture and the labels their lines; the mini
    // view gets the whole number field.
    QCOMPARE(rig.scene().Picture(), before);
    QCOMPARE(rig.scene().Title().Caption(), QStringLiteral("7 Holy, Holy, Holy"));
    // The new title reaches the mini view with the full "7:555" and two blanks, while the title
    // label above still names the first song.
    QCOMPARE(rig.p().Showing().MiniViewSongInfo.Title, QStringLiteral("7:555  Crown Him"));
    QVERIFY(rig.p().ShowingSongInfo());
    // Nothing went up on the projector, with the lines or without.
    QCOMPARE(rig.p().Showing().ScreensPutUp, screens);
}

// Asks for the information lines without any text shown before.
void ScreenImageTest::songInfoStraightOnTheWindow() {
    ProjectorRig rig(640, 480);
    rig.o().Look.ProjectorLabelsTransparant = false;
    rig.o().Set(&ProjectorLook::SongNameBackColor, Green);
    // The picture is blackened by hand, so the green counted below can come from nothing but the
    // ShowSongInfo() call.
    rig.scene().Picture().fill(Qt::black);
    rig.scene().Title().SetCaption(QStringLiteral("Kept from before"));
    // The false does not turn the information off: the lines are on the projector and the flag is
    // set afterwards.
    rig.p().ShowSongInfo(false, clsProjector::SongInfoTarget::Window);
    QVERIFY(CountColor(rig.scene().Picture(), QRect(0, 0, 640, 40), Rgb(Green)) > 100);
    QVERIFY(rig.p().Showing().SongInfoOnProjector);
    QVERIFY(rig.p().ShowingSongInfo());
}

// A title's direction override and line end reach neither the projector's
// lines nor the mini view's: the screen is the one of the plain title.
void ScreenImageTest::songInfoLinesArePlain() {
    // Each call builds a fresh rig, so one title cannot influence the next. Picture and captions
    // are handed out through the pointers because the rig is gone when the lambda returns.
    const auto show = [](const QString& name, const QString& publisher, QImage* shown,
                         SongInfoCaptions* lines, SongInfoCaptions* mini) {
        ProjectorRig rig(640, 480);
        rig.o().Look.ProjectorLabelsTransparant = false;
        rig.o().Misc.ShowSongInfoInMini = true;
        rig.song.SongName = name;
        rig.song.Author = QStringLiteral("Henry F. Lyte");
        rig.song.Publisher = publisher;
        rig.Show(QStringLiteral("Abide with me\r\n"), true);
        *shown = rig.scene().Picture();
        *lines = {rig.scene().Title().Caption(), rig.scene().Author().Caption(),
                  rig.scene().Copyright().Caption()};
        *mini = rig.p().Showing().MiniViewSongInfo;
    };
    QImage overridden;
    SongInfoCaptions lines;
    SongInfoCaptions mini;
    // The title closes its override with U+202C and the publisher leaves it open; both forms have
    // to vanish from the captions.
    show(QStringLiteral("Abide \u202Ewith me\u202C"), QStringLiteral("\u202EPublic domain"),
         &overridden, &lines, &mini);
    QCOMPARE(lines.Title, QStringLiteral("Abide with me"));
    QCOMPARE(lines.Copyright, QStringLiteral(" Public domain "));
    QCOMPARE(mini.Title, lines.Title);
    QCOMPARE(mini.Copyright, lines.Copyright);
    QImage plain;
    show(QStringLiteral("Abide with me"), QStringLiteral("Public domain"), &plain, &lines, &mini);
    // Equal captions are not enough: the picture must match that of the plain title with no
    // difference allowed, so no trace of the marks reaches the drawing.
    QCOMPARE(CountDifferent(overridden, plain, 0), 0);
    // A line end shows as its picture instead of breaking the line.
    QImage broken;
    show(QStringLiteral("Abide\nwith me"), QString(), &broken, &lines, &mini);
    // U+240A is the visible symbol for a line feed. It takes the place of the real one, so the
    // title remains a single line.
    QCOMPARE(lines.Title, QStringLiteral("Abide\u240Awith me"));
    QCOMPARE(mini.Title, lines.Title);
}

// Putting up a piece before any text was paged gives an empty screen in the back colour and an
// empty display text.
void ScreenImageTest::nothingPagedYet() {
    ProjectorRig rig(640, 480);
    rig.o().Set(&ProjectorLook::DefaultBackColor, Blue);
    rig.p().DisplayPiece(false, false);
    QCOMPARE(rig.p().DisplayText(), QString());
    QCOMPARE(rig.scene().Picture().pixel(320, 240), Rgb(Blue));
}

QTEST_MAIN(ScreenImageTest)
#include "tst_screenimage.moc"
