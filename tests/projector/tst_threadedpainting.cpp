#include "projector/ImageSurface.h"
#include "projector/ScreenComposer.h"

#include <QPainter>
#include <QTest>
#include <array>
#include <atomic>
#include <functional>
#include <latch>
#include <thread>

namespace {
const QString Hymn = QStringLiteral("Abide with me; fast falls the eventide;\r\n"
                                    "The darkness deepens; Lord, with me abide!\r\n");
const QString Psalm = QStringLiteral("The LORD is my shepherd;\r\nI shall not want.\r\n");

// Text laid into the image by a painter of its own.
QImage PaintedText(const QString& text, int pixels) {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
    return image;
}

// A whole screen: the lines shrunk to fit, each drawn with its shadow and
// outline, on a gradient inside a frame.
ScreenRequest Request(const QString& text, int points) {
    ScreenRequest r;
    r.Look.Font = QFont(QStringLiteral("Arial"));
    r.Look.Font.setPointSize(points);
    r.Look.Shade = QStringLiteral("BothRightMedMin");
    r.Look.ShadeColor = 0x202020;
    r.Look.OutlineColor = 0xFF0000;
    r.Look.GradientType = QStringLiteral("Hor");
    r.Look.GradientColor = 0x800000;
    r.Look.UseFrame = true;
    r.Look.FrameColor = 0x00FFFF;
    r.Text = text;
    r.CurrentPiece = 1;
    r.FrameWidth = 5;
    return r;
}

QImage ComposedScreen(const ScreenRequest& request) {
    QImage image(640, 480, QImage::Format_RGB32);
    ImageSurface::Prepare(image);
    ImageSurface surface(image);
    ScreenComposer::Compose(surface, request);
    return image;
}
} // namespace

// Draws one of two pictures (0 or 1) into a new image.
using Paint = std::function<QImage(int)>;
Q_DECLARE_METATYPE(Paint)

namespace {
// Draws picture which until the other thread has finished a drawing, and at
// least twice, so that the two threads' drawings overlap whatever the
// scheduler does; returns how many drawings differed from the one made alone.
int DrawBesideTheOther(const Paint& paint, int which, const QImage& alone, std::atomic<int>& drawn,
                       const std::atomic<int>& drawnByOther) {
    int different = 0;
    do {
        if (paint(which) != alone)
            ++different;
        ++drawn;
    } while (drawn < 2 || drawnByOther == 0);
    return different;
}
} // namespace

// What a page cache relies on: Qt draws text into an image on any thread, and
// two threads drawing at once each get the pixels they get drawing alone.
class ThreadedPaintingTest : public QObject {
    Q_OBJECT
private slots:
    void drawingBesideAnotherThreadMatchesDrawingAlone_data();
    void drawingBesideAnotherThreadMatchesDrawingAlone();
};

void ThreadedPaintingTest::drawingBesideAnotherThreadMatchesDrawingAlone_data() {
    QTest::addColumn<Paint>("paint");
    // Different texts at different sizes: each thread has a font engine and
    // glyphs of its own to draw.
    QTest::newRow("text in a painter")
        << Paint([](int which) { return which ? PaintedText(Psalm, 40) : PaintedText(Hymn, 28); });
    // The requests are made on this thread, fonts included, and read on
    // both, as a page composed ahead of the key is asked for.
    const std::array<ScreenRequest, 2> requests = {Request(Hymn, 36), Request(Psalm, 48)};
    QTest::newRow("composed screen")
        << Paint([requests](int which) { return ComposedScreen(requests[which]); });
}

void ThreadedPaintingTest::drawingBesideAnotherThreadMatchesDrawingAlone() {
    QFETCH(Paint, paint);
    const QImage alone[] = {paint(0), paint(1)};
    QVERIFY(alone[0] != alone[1]);
    std::atomic<int> drawnOnMain = 0;
    std::atomic<int> drawnOnWorker = 0;
    int differentOnWorker = 0; // read after the join
    std::latch start(2);
    std::thread worker([&] {
        start.arrive_and_wait();
        differentOnWorker = DrawBesideTheOther(paint, 1, alone[1], drawnOnWorker, drawnOnMain);
    });
    start.arrive_and_wait();
    const int differentOnMain = DrawBesideTheOther(paint, 0, alone[0], drawnOnMain, drawnOnWorker);
    worker.join();
    QCOMPARE(differentOnMain, 0);
    QCOMPARE(differentOnWorker, 0);
}

QTEST_MAIN(ThreadedPaintingTest)
#include "tst_threadedpainting.moc"
