/*
 * Checks how a picture is fitted into a surface, first as pure arithmetic and then as pixels in
 * preview boxes, buffers and the projector scene, and what those show when the file cannot be
 * read. The later tests count the work of the picture cache: how often a file is decoded, what is
 * decoded ahead of a step and when that is dropped. The cache is one object for the whole process,
 * so init clears it before every test and the counts start from zero. Files are written into
 * temporary folders, so nothing outside is needed.
 */
#include "platform/PictureLimits.h"
#include "projector/FittedPicture.h"
#include "projector/PictureBox.h"
#include "projector/PictureCache.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorConsole.h"
#include "projector/ProjectorScene.h"
#include "projector/frmProjector.h"
#include "tests/support/DeclaredPicture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

// Pictures fitted into previews and onto the projector: size, place,
// background and the cache of decoded files.
namespace {
// Chosen apart from each other and from the white and black a surface may start with, so a probe
// can tell the picture from what surrounds it.
const QColor Background(0, 0, 128);
const QColor Red(255, 0, 0);

// A picture of one colour, saved losslessly so the probes see exact pixels.
QString writePicture(const QTemporaryDir& dir, const QString& name, QSize size,
                     const QColor& color = Red) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = dir.filePath(name);
    // The format is given outright, whatever the name ends in. A failed save gives an empty path,
    // which the drawing functions then refuse.
    if (!image.save(path, "PNG"))
        return {};
    return path;
}

// Each channel may be off by up to 7, so a blue of 128 passes from 121 to 135. That leaves room
// for scaling and no room to mistake one test colour for another.
bool sameColor(QRgb pixel, const QColor& color) {
    return qAbs(qRed(pixel) - color.red()) < 8 && qAbs(qGreen(pixel) - color.green()) < 8 &&
           qAbs(qBlue(pixel) - color.blue()) < 8;
}
} // namespace

class FittedPictureTest : public QObject {
    Q_OBJECT
private slots:
    // Clearing also sets the count of decodings back, which the tests compare with fixed numbers.
    void init() { PictureCache::Shared().Clear(); }
    void placement_data();
    void placement();
    void drawnIntoPreview_data();
    void drawnIntoPreview();
    void paintedOnBufferAndWindow();
    void failuresLeaveTheBackground_data();
    void failuresLeaveTheBackground();
    void cacheKeepsAndRenews();
    void decodedAheadIsWhatTheStepDraws_data();
    void decodedAheadIsWhatTheStepDraws();
    void decodedAheadIsLetGo();
    void declaredSizeBeyondAnyScreen_data();
    void declaredSizeBeyondAnyScreen();
};

void FittedPictureTest::placement_data() {
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<QSizeF>("surface");
    QTest::addColumn<bool>("enlarge");
    QTest::addColumn<QRectF>("expected");
    const QSizeF s(400, 300);
    QTest::newRow("exact size") << s << s << false << QRectF(0, 0, 400, 300);
    QTest::newRow("exact size, enlarged") << s << s << true << QRectF(0, 0, 400, 300);
    // The smaller ratio decides: 400/800 = 0.5 against 300/200 = 1.5, so the picture becomes 400 x
    // 100 and half of the 200 rows left puts it at y = 100.
    QTest::newRow("too wide") << QSizeF(800, 200) << s << false << QRectF(0, 100, 400, 100);
    QTest::newRow("too tall") << QSizeF(100, 600) << s << false << QRectF(175, 0, 50, 300);
    // Here the height gives the smaller ratio, 300/1200 = 0.25 against 400/800 = 0.5, so the
    // picture becomes 200 x 300.
    QTest::newRow("too large both ways, height decides")
        << QSizeF(800, 1200) << s << false << QRectF(100, 0, 200, 300);
    // Without enlarging, the ratio stops at one and the picture is merely centred: (300 - 75) / 2
    // = 112.5, left as a fraction.
    QTest::newRow("small, own size")
        << QSizeF(200, 75) << s << false << QRectF(100, 112.5, 200, 75);
    // With enlarging, the same picture may grow by the smaller of 400/200 = 2 and 300/75 = 4,
    // which gives 400 x 150.
    QTest::newRow("small, enlarged to the width")
        << QSizeF(200, 75) << s << true << QRectF(0, 75, 400, 150);
    QTest::newRow("small, enlarged to the height")
        << QSizeF(40, 100) << s << true << QRectF(140, 0, 120, 300);
}

void FittedPictureTest::placement() {
    QFETCH(QSizeF, picture);
    QFETCH(QSizeF, surface);
    QFETCH(bool, enlarge);
    QFETCH(QRectF, expected);
    const QRectF r = FittedPictureRect(picture, surface, enlarge);
    // The rectangle is in fractions and not rounded to pixels, so it is compared within a
    // hundredth.
    QVERIFY2(
        qAbs(r.x() - expected.x()) < 0.01 && qAbs(r.y() - expected.y()) < 0.01 &&
            qAbs(r.width() - expected.width()) < 0.01 &&
            qAbs(r.height() - expected.height()) < 0.01,
        qPrintable(
            QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
}

void FittedPictureTest::drawnIntoPreview_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("expected"); // where the picture lands in a 320x240 box
    QTest::newRow("exact size") << QSize(320, 240) << QRect(0, 0, 320, 240);
    QTest::newRow("too wide") << QSize(640, 240) << QRect(0, 60, 320, 120);
    QTest::newRow("too tall") << QSize(160, 480) << QRect(120, 0, 80, 240);
    QTest::newRow("small keeps its size") << QSize(160, 60) << QRect(80, 90, 160, 60);
}

void FittedPictureTest::drawnIntoPreview() {
    QFETCH(QSize, picture);
    QFETCH(QRect, expected);
    QTemporaryDir dir;
    const QString file = writePicture(dir, QStringLiteral("p.png"), picture);
    PreviewBox box(PreviewBox::Role::MiniView, 320, 240);
    // The box is set to twips so that the check below can show that drawing leaves the caller's
    // unit as it found it.
    box.SetScaleMode(PreviewBox::Unit::Twip);
    QVERIFY(DrawPictureFitted(file, box, Background));
    QCOMPARE(box.BackColor(), Background);
    QCOMPARE(box.ScaleMode(), PreviewBox::Unit::Twip);
    const QImage& image = box.Image();
    // The probes sit one pixel inside two opposite corners, clear of any blending at the edge. For
    // the rectangle at (0, 60), 320 x 120, they are (1, 61) and (318, 178).
    QVERIFY(sameColor(image.pixel(expected.left() + 1, expected.top() + 1), Red));
    QVERIFY(sameColor(image.pixel(expected.right() - 1, expected.bottom() - 1), Red));
    // There is a margin to probe only where the picture does not reach the edge; the probe lies
    // two pixels outside it.
    if (expected.left() > 0)
        QVERIFY(sameColor(image.pixel(expected.left() - 2, expected.center().y()), Background));
    if (expected.top() > 0)
        QVERIFY(sameColor(image.pixel(expected.center().x(), expected.top() - 2), Background));
}

void FittedPictureTest::paintedOnBufferAndWindow() {
    QTemporaryDir dir;
    // Half the width and a quarter of the height: stretched to the full
    // width, centred from top to bottom.
    const QString file = writePicture(dir, QStringLiteral("half.png"), QSize(320, 120));
    PictureBox buffer;
    buffer.Resize(640, 480);
    QVERIFY(PaintPictureOnObject(file, buffer, true, Background));
    QCOMPARE(buffer.BackColor(), Background);
    // 320 x 120 doubled is 640 x 240, which fills the rows 120 to 359 of 480. Rows 121 and 358 are
    // just inside, 115 and 365 just outside.
    QVERIFY(sameColor(buffer.Image().pixel(1, 121), Red));
    QVERIFY(sameColor(buffer.Image().pixel(638, 358), Red));
    QVERIFY(sameColor(buffer.Image().pixel(320, 115), Background));
    QVERIFY(sameColor(buffer.Image().pixel(320, 365), Background));

    // Without Stretch it keeps its own size in the middle.
    QVERIFY(PaintPictureOnObject(file, buffer, false, Background));
    // At its own size the picture covers the columns 160 to 479. Column 155 was red after the
    // stretched painting, so finding the background there also shows that the old picture was
    // painted over.
    QVERIFY(sameColor(buffer.Image().pixel(155, 240), Background));
    QVERIFY(sameColor(buffer.Image().pixel(165, 240), Red));

    // The same call accepts the projector's scene in place of a buffer and fits the picture the
    // same way: row 240 lies in it, row 10 above it.
    ProjectorScene scene;
    scene.Fit(QSize(640, 480));
    QVERIFY(PaintPictureOnObject(file, scene, true, Background));
    QCOMPARE(scene.GroundColor(), Background);
    QVERIFY(sameColor(scene.Picture().pixel(320, 240), Red));
    QVERIFY(sameColor(scene.Picture().pixel(320, 10), Background));
}

void FittedPictureTest::failuresLeaveTheBackground_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("empty path") << "empty";
    QTest::newRow("not a picture") << "garbage";
    QTest::newRow("broken picture") << "truncated";
    QTest::newRow("header announces a huge picture") << "huge";
}

void FittedPictureTest::failuresLeaveTheBackground() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // Nothing is written under this name, which makes it the missing file; the other kinds replace
    // it.
    QString file = dir.filePath(QStringLiteral("absent.png"));
    if (kind == "empty") {
        file.clear();
    } else if (kind == "garbage" || kind == "truncated" || kind == "huge") {
        QByteArray bytes;
        if (kind == "garbage") {
            bytes = QByteArray(5000, 'x');
        } else {
            QFile whole(writePicture(dir, QStringLiteral("whole.png"), QSize(300, 300)));
            QVERIFY(whole.open(QIODevice::ReadOnly));
            bytes = whole.readAll();
            if (kind == "truncated") {
                // 60 bytes keep the PNG signature and header but not the whole of the pixel data.
                bytes.truncate(60);
            } else {
                // The size in the header says 30000 x 30000; no data follows.
                qToBigEndian<quint32>(30000, bytes.data() + 16);
                qToBigEndian<quint32>(30000, bytes.data() + 20);
                bytes.truncate(33);
            }
        }
        file = dir.filePath(QStringLiteral("bad.png"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    PreviewBox box(PreviewBox::Role::MiniView, 160, 120);
    // White to begin with, so that the background colour found afterwards must have come from the
    // call that failed.
    box.SetBackColor(Qt::white);
    // False reports the failure, but the surface is cleared to the background all the same; an
    // earlier picture does not stay behind.
    QVERIFY(!DrawPictureFitted(file, box, Background));
    QCOMPARE(box.BackColor(), Background);
    QVERIFY(sameColor(box.Image().pixel(80, 60), Background));

    PictureBox buffer;
    buffer.Resize(200, 100);
    QVERIFY(!PaintPictureOnObject(file, buffer, true, Background));
    QCOMPARE(buffer.BackColor(), Background);
    QVERIFY(sameColor(buffer.Image().pixel(100, 50), Background));
}

void FittedPictureTest::cacheKeepsAndRenews() {
    QTemporaryDir dir;
    const QString file = writePicture(dir, QStringLiteral("p.png"), QSize(100, 100));
    PictureCache& cache = PictureCache::Shared();
    PreviewBox box(PreviewBox::Role::Other, 200, 200);
    QVERIFY(DrawPictureFitted(file, box, Background));
    QVERIFY(DrawPictureFitted(file, box, Background));
    // Two drawings, one decoding: the second was served from the cache.
    QCOMPARE(cache.Decodes(), 1);

    // The file replaced on disk (another size, so another stamp): read afresh.
    QImage blue(QSize(100, 100), QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // A BMP under a name that ends in .png still has to be read, so the content and not the name
    // decides the format.
    QVERIFY(blue.save(file, "BMP"));
    QVERIFY(DrawPictureFitted(file, box, Background));
    QCOMPARE(cache.Decodes(), 2);
    // The picture keeps its 100 x 100 in the middle of the box, from 50 to 149, so this point lies
    // inside it.
    QVERIFY(sameColor(box.Image().pixel(100, 100), Qt::blue));
}

void FittedPictureTest::decodedAheadIsWhatTheStepDraws_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<bool>("enlarge");
    QTest::addColumn<bool>("stretch");
    QTest::newRow("a camera's picture on the projector")
        << QSize(4000, 3000) << QSize(1920, 1080) << true << false;
    QTest::newRow("a small picture enlarged")
        << QSize(300, 400) << QSize(1920, 1080) << true << false;
    QTest::newRow("the mini view's sketch")
        << QSize(4000, 3000) << QSize(160, 120) << false << false;
    QTest::newRow("a small picture in the sketch")
        << QSize(50, 40) << QSize(160, 120) << false << false;
    // This row goes through PaintPictureStretched, which is not given the enlarge flag; the square
    // is drawn onto a canvas of another shape.
    QTest::newRow("a logo stretched") << QSize(800, 800) << QSize(1920, 1080) << false << true;
}

void FittedPictureTest::decodedAheadIsWhatTheStepDraws() {
    QFETCH(QSize, picture);
    QFETCH(QSize, canvas);
    QFETCH(bool, enlarge);
    QFETCH(bool, stretch);
    QTemporaryDir dir;
    // Detail in every direction, decoded from a JPEG (scaled while decoded
    // when drawn smaller).
    QImage photo(picture, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb((x / 3) % 256, (y / 2) % 256, (x ^ y) & 0xFF));
    const QString file = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(photo.save(file, "JPEG", 90));

    PictureCache& cache = PictureCache::Shared();
    // Both passes paint through this one function, so the only difference between them is when the
    // picture was decoded.
    const auto paint = [&](QImage& target) {
        target.fill(Background);
        return stretch ? PaintPictureStretched(file, target)
                       : PaintPictureOnImage(file, target, enlarge, Background);
    };
    QImage atKey(canvas, QImage::Format_ARGB32_Premultiplied);
    QVERIFY(paint(atKey));
    // Without this the second painting would come from the cache and the comparison would prove
    // nothing about decoding ahead.
    cache.Clear();

    DecodeFittedAhead({{file, canvas, enlarge, stretch}});
    QCOMPARE(cache.AheadCount(), 1);
    // Pictures decoded ahead are counted apart from the cached ones until a step draws them.
    QCOMPARE(cache.Count(), 0);
    QImage ahead(canvas, QImage::Format_ARGB32_Premultiplied);
    QVERIFY(paint(ahead));
    // Compared pixel for pixel with no tolerance: decoding ahead must not change the scaling in
    // the slightest.
    QCOMPARE(ahead, atKey);
    // The one decoding was the one made ahead; the picture shown is cached
    // as any other.
    QCOMPARE(cache.Decodes(), 1);
    QCOMPARE(cache.AheadCount(), 0);
    QCOMPARE(cache.Count(), 1);
}

void FittedPictureTest::decodedAheadIsLetGo() {
    QTemporaryDir dir;
    const QString a = writePicture(dir, QStringLiteral("a.png"), QSize(400, 300));
    const QString b = writePicture(dir, QStringLiteral("b.png"), QSize(300, 400));
    const QSize projector(1920, 1080), sketch(160, 120);
    PictureCache& cache = PictureCache::Shared();

    // One file for two canvases makes two entries, since each is decoded for the size it will be
    // drawn at.
    DecodeFittedAhead({{a, projector, true}, {a, sketch, false}});
    QCOMPARE(cache.AheadCount(), 2);
    // Another picture next: the first goes, nothing of it kept.
    DecodeFittedAhead({{b, projector, true}});
    // A new list replaces the old one and does not add to it: one entry is left, not three.
    QCOMPARE(cache.AheadCount(), 1);
    DecodeFittedAhead({});
    QCOMPARE(cache.AheadCount(), 0);
    QCOMPARE(cache.Count(), 0);
    // Bounded whatever is asked; a picture that cannot be read is not.
    DecodeFittedAhead({{a, projector, true},
                       {b, projector, true},
                       {a, sketch, false},
                       {b, sketch, false},
                       {a, QSize(640, 480), false, true},
                       {b, QSize(640, 480), false, true}});
    // Six are asked for, three of them of b, and two of b are kept; the limit holds for the list
    // as a whole.
    QCOMPARE(cache.AheadCount(), PictureCache::MostAhead);
    QCOMPARE(cache.AheadOf(b), 2);
    // The new list again drops what was there, and its only picture cannot be read, so nothing is
    // left.
    DecodeFittedAhead({{dir.filePath(QStringLiteral("missing.png")), sketch, false}});
    QCOMPARE(cache.AheadCount(), 0);

    // A file replaced after it was decoded ahead (its size the same, its
    // stamp not) is shown as it is now.
    DecodeFittedAhead({{a, projector, true}});
    QImage blue(QSize(400, 300), QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(a, "BMP"));
    QImage shown(projector, QImage::Format_ARGB32_Premultiplied);
    // What was decoded ahead no longer matches the file, so it is passed over and dropped, and the
    // file is read again.
    QVERIFY(PaintPictureOnImage(a, shown, true, Background));
    QVERIFY(sameColor(shown.pixel(960, 540), Qt::blue));
    QCOMPARE(cache.AheadCount(), 0);
}

void FittedPictureTest::declaredSizeBeyondAnyScreen_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("admitted");
    // Found by fuzzing the file dialog's preview: 283 bytes that took
    // seconds to decode.
    QTest::newRow("8,454,149 x 3") << 8454149 << 3 << false;
    QTest::newRow("3 x 8,454,149") << 3 << 8454149 << false;
    // The limit itself is still admitted, and one pixel more is refused; the two rows pin both
    // sides of it.
    QTest::newRow("one more than the longest side") << PictureLimits::MaxSide + 1 << 2 << false;
    QTest::newRow("the longest side") << PictureLimits::MaxSide << 2 << true;
}

void FittedPictureTest::declaredSizeBeyondAnyScreen() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, admitted);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("declared.bmp"));
    QVERIFY(WriteBitmapDeclaring(file, width, height));

    PictureCache& cache = PictureCache::Shared();
    // An empty result means refused. Measuring comes first because an admitted size is given back
    // exactly as declared.
    const std::optional<QSize> measured = cache.Measure(file);
    QCOMPARE(measured.has_value(), admitted);
    if (admitted) {
        QCOMPARE(*measured, QSize(width, height));
        // For the admitted row the measure is the whole test; what follows is about refusals.
        return;
    }
    // Refused from the header: nothing is decoded, and every picture reader
    // gives up the same way.
    QElapsedTimer timer;
    // The clock runs over both Render and LoadPicture, so a slow attempt at decoding in either
    // would show.
    timer.start();
    QVERIFY(cache.Render(file, QSize(640, 480)).isNull());
    QCOMPARE(cache.Decodes(), 0);
    PictureBox buffer;
    QVERIFY(!buffer.LoadPicture(file));
    QVERIFY2(timer.elapsed() < 2000, "refused without decoding");
}

QTEST_MAIN(FittedPictureTest)
#include "tst_fittedpicture.moc"
