#include "projector/ScreenComposer.h"
#include "projector/SongInfoDrawing.h"
#include "tests/projector/RecordingSurface.h"

#include <QTest>

namespace {
QString Line(int chars) {
    return QString(chars, QLatin1Char('a'));
}

QString Screen(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

ScreenRequest Request(const QStringList& lines, int points = 10) {
    ScreenRequest r;
    r.Look.Font = QFont(QStringLiteral("Arial"));
    r.Look.Font.setPointSize(points);
    r.Look.Spacing = QStringLiteral("False");
    r.Look.VerticalCentered = QStringLiteral("True");
    r.Look.HorizCentering = QStringLiteral("True");
    r.Look.Shade = QStringLiteral("None");
    r.Text = Screen(lines);
    r.CurrentPiece = 1;
    r.FrameWidth = 5;
    return r;
}

bool Near(const QPointF& a, const QPointF& b) {
    return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3;
}
} // namespace

// The arithmetic of the screen composition and of the song information
// lines, on a surface that records what would be drawn.
class CompositionTest : public QObject {
    Q_OBJECT
private slots:
    void shrinksUntilTheWidestLineFits();
    void shrinkStopsAtOnePoint();
    void frameNarrowsTheFitNotTheCentre();
    void horizontalAnchor_data();
    void horizontalAnchor();
    void verticalStart_data();
    void verticalStart();
    void wholeLineSpacing();
    void spacingAfterEachLine_data();
    void spacingAfterEachLine();
    void effectCopies_data();
    void effectCopies();
    void passageReferenceCentredOnFirstScreenOnly();
    void skipTextAndEmptyScreen();
    void backgroundChoice_data();
    void backgroundChoice();
    void drawFrame();
    void captions_data();
    void captions();
    void informationFrames_data();
    void informationFrames();
    void informationBlockLayout();
    void previewSizes_data();
    void previewSizes();
    void previewShadowUnderAuthorOnly();
};

void CompositionTest::shrinksUntilTheWidestLineFits() {
    RecordingSurface s(1000, 480);
    // At 30 points the second line is 1200 wide: 25 points is the first size
    // at which it fits, and every line is drawn at that size.
    ScreenRequest r = Request({Line(10), Line(40), Line(5)}, 30);
    const ComposeResult result = ScreenComposer::Compose(s, r);
    QCOMPARE(result.ShrinkSteps, 5);
    QCOMPARE(result.FontSize, 25);
    for (const auto& op : s.Of("text"))
        QCOMPARE(op.points, 25);
    // The next screen starts again from the look's size.
    RecordingSurface next(1000, 480);
    QCOMPARE(ScreenComposer::Compose(next, Request({Line(10)}, 30)).FontSize, 30);
}

void CompositionTest::shrinkStopsAtOnePoint() {
    RecordingSurface s(100, 100);
    const ComposeResult result = ScreenComposer::Compose(s, Request({Line(500)}, 30));
    QCOMPARE(result.FontSize, 1);
    QCOMPARE(result.ShrinkSteps, 29);
    QCOMPARE(s.Of("text").size(), 1); // still drawn, running off the screen
}

void CompositionTest::frameNarrowsTheFitNotTheCentre() {
    // Frame width 8 on 1024: lines must fit 1000 but are centred on 1024.
    RecordingSurface s(1024, 768);
    ScreenRequest r = Request({Line(50)}, 20); // exactly 1000 wide
    r.Look.UseFrame = true;
    r.FrameWidth = 8;
    QCOMPARE(ScreenComposer::Compose(s, r).ShrinkSteps, 0);
    QCOMPARE(s.TextPositions().first().x(), 12.0);
    RecordingSurface wider(1024, 768);
    r.Text = Screen({Line(51)});
    QCOMPARE(ScreenComposer::Compose(wider, r).FontSize, 19);
    r.Look.UseFrame = false; // without the frame the whole width counts
    RecordingSurface noFrame(1024, 768);
    QCOMPARE(ScreenComposer::Compose(noFrame, r).ShrinkSteps, 0);
}

void CompositionTest::horizontalAnchor_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<double>>("starts");
    QTest::newRow("right: both end where the widest would") << "Right" << QList<double>{450, 350};
    QTest::newRow("left: both start where the widest would") << "Left" << QList<double>{350, 350};
    QTest::newRow("centred each on its own") << "True" << QList<double>{400, 350};
    QTest::newRow("other words centre") << "Middle" << QList<double>{400, 350};
}

void CompositionTest::horizontalAnchor() {
    QFETCH(QString, word);
    QFETCH(QList<double>, starts);
    RecordingSurface s(1000, 480);
    ScreenRequest r = Request({Line(20), Line(30)}); // 200 and 300 wide
    r.Look.HorizCentering = word;
    ScreenComposer::Compose(s, r);
    const QList<QPointF> at = s.TextPositions();
    QCOMPARE(at.size(), 2);
    QCOMPARE(at[0].x(), starts[0]);
    QCOMPARE(at[1].x(), starts[1]);
}

void CompositionTest::verticalStart_data() {
    // One line 20 high: H = nearest(20 + 20 / 6) = 23. Frame width 5, labels
    // 30, 20 and 16 high, screen 480 high.
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("info");
    QTest::addColumn<bool>("copyrightRoom");
    QTest::addColumn<double>("y");
    QTest::newRow("centred") << "True" << true << true << 228.5;
    QTest::newRow("third") << "Mid" << false << true << 457 / 3.0;
    QTest::newRow("two thirds") << "BotMid" << false << true << 457 / 1.5;
    QTest::newRow("top under the information lines") << "False" << true << true << 65.0;
    QTest::newRow("top without them: half the title label") << "False" << false << true << 15.0;
    QTest::newRow("bottom over the copyright line") << "Bot" << true << true << 431.0;
    QTest::newRow("bottom, no copyright line") << "Bot" << true << false << 447.0;
    QTest::newRow("bottom without information") << "Bot" << false << true << 447.0;
    QTest::newRow("unknown word stays at the top") << "Somewhere" << false << true << 0.0;
}

void CompositionTest::verticalStart() {
    QFETCH(QString, word);
    QFETCH(bool, info);
    QFETCH(bool, copyrightRoom);
    QFETCH(double, y);
    RecordingSurface s(640, 480);
    ScreenRequest r = Request({Line(10)});
    r.Look.VerticalCentered = word;
    r.ShowInfo = info;
    r.CopyrightTakesRoom = copyrightRoom;
    r.TitleLabelHeight = 30;
    r.AuthorLabelHeight = 20;
    r.CopyrightLabelHeight = 16;
    ScreenComposer::Compose(s, r);
    QCOMPARE(s.TextPositions().first().y(), y);
}

void CompositionTest::wholeLineSpacing() {
    // Three lines of 20 with a blank line after each: H = nearest(60 + 2h +
    // h / 6) = 103, and each line stands 40 below the one before.
    RecordingSurface s(640, 480);
    ScreenRequest r = Request({Line(5), Line(6), Line(7)});
    r.Look.Spacing = QStringLiteral("True");
    ScreenComposer::Compose(s, r);
    const QList<QPointF> at = s.TextPositions();
    QCOMPARE(at[0].y(), (480 - 103) / 2.0);
    QCOMPARE(at[1].y(), at[0].y() + 40);
    QCOMPARE(at[2].y(), at[0].y() + 80);
}

void CompositionTest::spacingAfterEachLine_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("gap");
    QTest::newRow("three quarters is two thirds of a line") << "Three quarters" << 20 / 1.5;
    QTest::newRow("half") << "Half" << 10.0;
    QTest::newRow("one quarter") << "One quarter" << 5.0;
    QTest::newRow("Bible text") << "Bverse" << 5.0;
    QTest::newRow("single") << "False" << 0.0;
}

void CompositionTest::spacingAfterEachLine() {
    QFETCH(QString, word);
    QFETCH(double, gap);
    RecordingSurface s(640, 480);
    ScreenRequest r = Request({Line(5), Line(6)});
    r.Look.Spacing = word;
    ScreenComposer::Compose(s, r);
    const QList<QPointF> at = s.TextPositions();
    QVERIFY(std::abs(at[1].y() - at[0].y() - 20 - gap) < 1e-9);
}

void CompositionTest::effectCopies_data() {
    // A line of "X" 91 pixels high: the unit offset is 1 pixel.
    QTest::addColumn<QString>("shade");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QList<QPointF>>("offsets"); // of chosen copies, from the line
    QTest::addColumn<QList<int>>("which");
    QTest::newRow("left shadow long")
        << "LeftMax" << 7 << QList<QPointF>{{-1, 1}, {-6, 6}, {0, 0}} << QList<int>{0, 5, 6};
    QTest::newRow("right shadow short")
        << "RightMin" << 5 << QList<QPointF>{{1, 1}, {4, 4}} << QList<int>{0, 3};
    QTest::newRow("outline thickest")
        << "OutlineMax" << 17
        << QList<QPointF>{{4.7, 0}, {-4.7, 0}, {0, -4.7}, {3.525, -3.525}, {1.7625, 3.525}}
        << QList<int>{0, 1, 2, 4, 11};
    QTest::newRow("outline thinnest is taller than wide")
        << "OutlineMin" << 17 << QList<QPointF>{{3, 0}, {0, 3.6}} << QList<int>{0, 3};
    QTest::newRow("both at most: 23 writes")
        << "BothLeftMaxMax" << 23 << QList<QPointF>{{-6, 6}, {4.7, 0}, {0, 0}}
        << QList<int>{5, 6, 22};
    QTest::newRow("old both: medium left and Med2")
        << "Both" << 22 << QList<QPointF>{{-5, 5}, {4, 0}} << QList<int>{4, 5};
    QTest::newRow("outline None lies on the line")
        << "OutlineNone" << 17 << QList<QPointF>{{0, 0}} << QList<int>{7};
    QTest::newRow("no effect") << "None" << 1 << QList<QPointF>{} << QList<int>{};
}

void CompositionTest::effectCopies() {
    QFETCH(QString, shade);
    QFETCH(int, copies);
    QFETCH(QList<QPointF>, offsets);
    QFETCH(QList<int>, which);
    RecordingSurface s(640, 480);
    s.lineHeight = 91;
    float k = 0;
    ScreenComposer::DrawLineWithEffects(s, QStringLiteral("Grace"), 100.4, 50.6, shade, 1, 2, 3, k);
    const auto texts = s.Of("text");
    QCOMPARE(texts.size(), 1);
    const QVector<TextCopy>& c = texts.first().copies;
    QCOMPARE(int(c.size()), copies);
    for (qsizetype i = 0; i < offsets.size(); ++i)
        QVERIFY2(Near(c[which[i]].At - QPointF(100, 51), offsets[i]),
                 qPrintable(QStringLiteral("copy %1 at %2,%3")
                                .arg(which[i])
                                .arg(c[which[i]].At.x())
                                .arg(c[which[i]].At.y())));
    // The text itself comes last in the fore colour; without an effect it
    // stands at the unrounded position.
    QCOMPARE(c.last().Color, QColor(3, 0, 0));
    if (copies == 1)
        QCOMPARE(c.last().At, QPointF(100.4, 50.6));
}

void CompositionTest::passageReferenceCentredOnFirstScreenOnly() {
    RecordingSurface first(1000, 480);
    ScreenRequest r = Request({Line(10), Line(30)});
    r.Look.HorizCentering = QStringLiteral("Left");
    r.Look.FirstLineCentered = true;
    ScreenComposer::Compose(first, r);
    QCOMPARE(first.TextPositions()[0].x(), 450.0);
    QCOMPARE(first.TextPositions()[1].x(), 350.0);
    RecordingSurface second(1000, 480);
    r.CurrentPiece = 2;
    ScreenComposer::Compose(second, r);
    QCOMPARE(second.TextPositions()[0].x(), 350.0);
}

void CompositionTest::skipTextAndEmptyScreen() {
    for (const bool skip : {true, false}) {
        RecordingSurface s(640, 480);
        ScreenRequest r = Request(skip ? QStringList{Line(5)} : QStringList{});
        if (!skip)
            r.Text.clear(); // nothing paged yet
        r.SkipText = skip;
        r.Look.UseFrame = true;
        r.ShowInfo = true;
        r.SongInfo = SongInfoBlock{SongInfoLook(), {QStringLiteral("Title"), {}, {}}, {}};
        ScreenComposer::Compose(s, r);
        // The title line alone: no line of the screen.
        QCOMPARE(s.Of("text").size(), 1);
        QCOMPARE(s.Of("clear").size(), 1);
        QCOMPARE(s.Of("box").size(), 1);
    }
}

void CompositionTest::backgroundChoice_data() {
    QTest::addColumn<bool>("usePicture");
    QTest::addColumn<QString>("pictureName");
    QTest::addColumn<QString>("gradient");
    QTest::addColumn<bool>("onWindow");
    QTest::addColumn<QString>("kind");
    QTest::newRow("picture") << true << "pic.jpg"
                             << "Hor" << false << "picture";
    QTest::newRow("picture named None") << true << "None"
                                        << "None" << false << "clear";
    QTest::newRow("picture off, gradient") << false << "pic.jpg"
                                           << "VigMin" << false << "gradient";
    QTest::newRow("gradient on the window") << false << "None"
                                            << "VigMin" << true << "gradient";
    QTest::newRow("gradient word in other capitals") << false << "None"
                                                     << "none" << false << "gradient";
}

void CompositionTest::backgroundChoice() {
    QFETCH(bool, usePicture);
    QFETCH(QString, pictureName);
    QFETCH(QString, gradient);
    QFETCH(bool, onWindow);
    QFETCH(QString, kind);
    RecordingSurface s(640, 480);
    ScreenRequest r = Request({Line(5)});
    r.Look.UseBackgroundImage = usePicture;
    r.Look.BackgroundImageFileName = pictureName;
    r.Look.GradientType = gradient;
    r.Look.GradientColor = 255;
    r.Look.BackColor = 0xFF0000;
    QImage picture(4, 4, QImage::Format_RGB32);
    r.BackgroundPicture = &picture;
    r.GradientOnWindow = onWindow;
    r.MonitorWidth = 800;
    r.MonitorHeight = 600;
    ScreenComposer::Compose(s, r);
    QCOMPARE(s.ops.first().kind, kind);
    if (kind == QLatin1String("gradient")) {
        const GradientRequest& g = s.ops.first().gradient;
        QCOMPARE(g.GradientColor, 255);
        QCOMPARE(g.BackColor, 0xFF0000);
        QCOMPARE(g.RampWidth, onWindow ? 800 : 640);
        QCOMPARE(g.FillWidth, 640);
        QCOMPARE(g.VigMinFillPen, onWindow ? 100 : 10);
    }
}

void CompositionTest::drawFrame() {
    RecordingSurface s(640, 480);
    DrawFrame(s, 0x00FF00, 5);
    QCOMPARE(s.ops.size(), 1);
    QCOMPARE(s.ops[0].kind, QStringLiteral("box"));
    QCOMPARE(s.ops[0].from, QPointF(0, 0));
    QCOMPARE(s.ops[0].to, QPointF(640, 480));
    QCOMPARE(s.ops[0].pen, 10);
    QCOMPARE(s.ops[0].color, QColor(0, 255, 0));
}

void CompositionTest::captions_data() {
    QTest::addColumn<SongInfoFields>("song");
    QTest::addColumn<bool>("numberAndKey");
    QTest::addColumn<QString>("ccli");
    QTest::addColumn<bool>("frozen");
    QTest::addColumn<QStringList>("lines");
    const SongInfoFields full{"Amazing Grace", "123", "G", "John Newton", "1779", "Public Domain"};
    QTest::newRow("number, title and key")
        << full << true << "" << false
        << QStringList{"123  Amazing Grace  (G)", "By John Newton", " \u00A91779 Public Domain "};
    QTest::newRow("title alone") << full << false << "" << false
                                 << QStringList{"Amazing Grace", "By John Newton",
                                                " \u00A91779 Public Domain "};
    SongInfoFields lyric = full;
    lyric.SongNumber = "45:12345";
    QTest::newRow("lyric service number") << lyric << true << "99" << false
                                          << QStringList{"45 Amazing Grace  (G)", "By John Newton",
                                                         " \u00A91779 Public Domain  CCLI# 99 "};
    QTest::newRow("whole number field on a frozen projector")
        << lyric << true << "none" << true
        << QStringList{"45:12345  Amazing Grace  (G)", "By John Newton",
                       " \u00A91779 Public Domain "};
    SongInfoFields bare{"Be Thou My Vision", "", "", "", "", ""};
    QTest::newRow("no number to show")
        << bare << true << " 0" << false << QStringList{"Be Thou My Vision", "", " CCLI#  0 "};
    QTest::newRow("licence NONE") << bare << false << "NONE" << false
                                  << QStringList{"Be Thou My Vision", "", ""};
    QTest::newRow("licence 0") << bare << false << "0" << false
                               << QStringList{"Be Thou My Vision", "", ""};
    SongInfoFields publisherOnly = bare;
    publisherOnly.Publisher = "Hope";
    QTest::newRow("publisher without date")
        << publisherOnly << false << "" << false << QStringList{"Be Thou My Vision", "", " Hope "};
    SongInfoFields dateOnly = bare;
    dateOnly.Date = "1912";
    QTest::newRow("date without publisher")
        << dateOnly << false << "" << false << QStringList{"Be Thou My Vision", "", " \u00A91912 "};
    QTest::newRow("nothing") << SongInfoFields{} << true << "" << false << QStringList{"", "", ""};
    // Overrides, embeddings and isolates dropped, control characters shown
    // as their pictures, in every field, as any caption shows them.
    const SongInfoFields marked{"\u202EAmazing\u202C Grace", "1\u20662",   "G\u200F",
                                "John\tNewton\u202D",        "17\u202B79", "Public\r\nDomain"};
    QTest::newRow("plain lines") << marked << true << "" << false
                                 << QStringList{"12  Amazing Grace  (G)", "By John\u2409Newton",
                                                " \u00A91779 Public\u240D\u240ADomain "};
}

void CompositionTest::captions() {
    QFETCH(SongInfoFields, song);
    QFETCH(bool, numberAndKey);
    QFETCH(QString, ccli);
    QFETCH(bool, frozen);
    QFETCH(QStringList, lines);
    const SongInfoCaptions c =
        BuildSongInfoCaptions(song, numberAndKey, numberAndKey, ccli, frozen);
    QCOMPARE(QStringList({c.Title, c.Author, c.Copyright}), lines);
}

void CompositionTest::informationFrames_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("fw");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pen");
    QTest::addColumn<double>("top"); // of the box, or of the first line
    QTest::newRow("box, frame 5") << "Box" << 5 << 1 << 0 << 5 << 2.0;
    QTest::newRow("box, frame 8") << "Box" << 8 << 1 << 0 << 8 << 4.0;
    QTest::newRow("open at the top") << "No top" << 5 << 0 << 15 << 1 << 5.0;
    QTest::newRow("shadow, frame 5: 4 deep") << "Shadow" << 5 << 0 << 8 << 1 << 0.0;
    QTest::newRow("shadow, frame 8: 6 deep") << "Shadow" << 8 << 0 << 12 << 1 << 0.0;
    QTest::newRow("none") << "None" << 5 << 0 << 0 << 0 << 0.0;
}

void CompositionTest::informationFrames() {
    QFETCH(QString, style);
    QFETCH(int, fw);
    QFETCH(int, boxes);
    QFETCH(int, lines);
    QFETCH(int, pen);
    QFETCH(double, top);
    RecordingSurface s(640, 480);
    SongInfoLook look;
    look.FrameStyle = style;
    look.LabelsTransparent = false;
    DrawSongInfoLines(s, look, {"Title", "Author", "Copy"}, qint16(fw), {10, 8, 6});
    QCOMPARE(s.Of("box").size(), boxes);
    QCOMPARE(s.Of("line").size(), lines);
    if (boxes)
        QCOMPARE(s.Of("box").first().pen, pen);
    if (boxes)
        QCOMPARE(s.Of("box").first().from.y(), top);
    if (style == QLatin1String("No top"))
        QCOMPARE(s.Of("line").first().from.y(), top);
    // Transparent labels: no bars and no frame, the lines still written.
    RecordingSurface clear(640, 480);
    look.LabelsTransparent = true;
    look.CopyrightTransparent = true;
    DrawSongInfoLines(clear, look, {"Title", "Author", "Copy"}, qint16(fw), {10, 8, 6});
    QCOMPARE(clear.Of("box").size() + clear.Of("line").size() + clear.Of("fill").size(), 0);
    QCOMPARE(clear.Of("text").size(), 3);
}

void CompositionTest::informationBlockLayout() {
    // Title 20 high, author 16 (1.15 x 16 = 18.4 -> 18), widths by
    // characters: the block is four blanks wider than the wider line.
    RecordingSurface s(640, 480);
    SongInfoLook look;
    look.LabelsTransparent = false;
    look.CopyrightTransparent = false;
    DrawSongInfoLines(s, look, {"Title", "The Author", " Copy "}, 5, {10, 8, 6});
    const auto fills = s.Of("fill");
    QCOMPARE(fills.size(), 3);
    const double W = 40 + 80; // "    " at 10 points, "The Author" at 8
    const double L = (640 - W) / 2;
    QCOMPARE(fills[0].from, QPointF(L, 5));
    QCOMPARE(fills[0].to, QPointF(L + W, 25));
    QCOMPARE(fills[1].from, QPointF(L, 25));
    QCOMPARE(fills[1].to, QPointF(L + W, 43));
    QCOMPARE(fills[2].from, QPointF(302, 480 - 5 - 12)); // nearest((640 - 36) / 2)
    const auto texts = s.Of("text");
    QCOMPARE(texts[0].copies.first().At, QPointF((640 - 50) / 2.0, 5));
    QCOMPARE(texts[1].copies.first().At, QPointF((640 - 80) / 2.0, 25));
    // Without a title the bars and frame cover the author row alone.
    RecordingSurface noTitle(640, 480);
    DrawSongInfoLines(noTitle, look, {"", "The Author", ""}, 5, {10, 8, 6});
    QCOMPARE(noTitle.Of("fill").size(), 1);
    QCOMPARE(noTitle.Of("fill").first().from.y(), 5.0);
    QCOMPARE(noTitle.Of("text").size(), 1);
    // No lines at all: nothing drawn.
    RecordingSurface none(640, 480);
    DrawSongInfoLines(none, look, {"", "", ""}, 5, {10, 8, 6});
    QCOMPARE(none.ops.size(), 0);
}

void CompositionTest::previewSizes_data() {
    QTest::addColumn<double>("sampleFont"); // 0: sized from the screen
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("author");
    QTest::newRow("sample box 8.25") << 8.25 << 0 << 5 << 4;
    QTest::newRow("screen 1024") << 0.0 << 1024 << 8 << 5;
    QTest::newRow("screen 800") << 0.0 << 800 << 6 << 4;
    QTest::newRow("screen 1600, half to even") << 0.0 << 1600 << 12 << 8;
}

void CompositionTest::previewSizes() {
    QFETCH(double, sampleFont);
    QFETCH(int, screenWidth);
    QFETCH(int, title);
    QFETCH(int, author);
    RecordingSurface s(300, 200);
    PreviewFontSizing sizing;
    if (sampleFont > 0)
        sizing.SampleBoxFontSize = sampleFont;
    sizing.PrimaryScreenWidth = screenWidth;
    DrawSongInfo(s, SongInfoLook(), {"Title", "Author", "Copyright"}, sizing);
    const auto texts = s.Of("text");
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[0].points, title);
    QCOMPARE(texts[1].points, author);
    QCOMPARE(texts[0].copies.first().At.y(), 3.0);
}

void CompositionTest::previewShadowUnderAuthorOnly() {
    RecordingSurface s(300, 200);
    SongInfoLook look;
    look.FrameStyle = QStringLiteral("Shadow");
    look.LabelsTransparent = false;
    PreviewFontSizing sizing;
    sizing.SampleBoxFontSize = 8.25; // author at 4 points: 8 high
    DrawSongInfo(s, look, {"", "Author", ""}, sizing);
    const auto lines = s.Of("line");
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].from.y(), 4.0 + 8);
    QCOMPARE(lines[0].pen, 2);
}

QTEST_MAIN(CompositionTest)
#include "tst_composition.moc"
