#include "projector/Gradient.h"
#include "projector/PictureBox.h"
#include "tests/projector/ProjectorRig.h"

#include <QTest>

namespace {
QImage Area(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(1, 2, 3));
    return image;
}

GradientRequest Ramp(const QString& type, qint32 from, qint32 to, int w, int h, int pen = 10) {
    GradientRequest g;
    g.Type = type;
    g.GradientColor = from;
    g.BackColor = to;
    g.RampWidth = g.FillWidth = w;
    g.RampHeight = g.FillHeight = h;
    g.VigMinFillPen = pen;
    return g;
}
} // namespace

// Colour ramps drawn a line or a rectangle outline a pixel.
class GradientTest : public QObject {
    Q_OBJECT
private slots:
    void horizontalRamp();
    void verticalRampPastWhite();
    void vignetteReachesTheMiddle();
    void sameColourIsPlain_data();
    void sameColourIsPlain();
    void unknownWordsDrawNothing_data();
    void unknownWordsDrawNothing();
    void pictureBoxGradient();
};

void GradientTest::horizontalRamp() {
    // 200 wide, black to red (255 over 200 steps): the line at x = 200 is one
    // step from black, the line at x = 0 one step past red.
    QImage image = Area(200, 10);
    PaintGradient(image, Ramp("Hor", 0, 0x0000FF, 200, 10));
    QCOMPARE(qRed(image.pixel(199, 5)), 3);   // 2 steps: 2.55
    QCOMPARE(qRed(image.pixel(100, 5)), 129); // 101 steps: 128.775
    QCOMPARE(qRed(image.pixel(0, 5)), 255);   // 201 steps, held at 255
    QCOMPARE(qGreen(image.pixel(0, 5)), 0);
}

void GradientTest::verticalRampPastWhite() {
    // Black to white over 100 rows: the line at y = 100 is grey 3, the one at
    // y = 0 would be 258 and is drawn white.
    QImage image = Area(20, 101);
    PaintGradient(image, Ramp("Ver", 0, 0xFFFFFF, 20, 100));
    QCOMPARE(image.pixel(5, 100), qRgb(3, 3, 3));
    QCOMPARE(image.pixel(5, 0), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(5, 50), qRgb(130, 130, 130)); // 51 steps: 130.05
}

void GradientTest::vignetteReachesTheMiddle() {
    QImage image = Area(640, 480);
    PaintGradient(image, Ramp("VigMax", 0x0000FF, 0, 640, 480));
    // Edge: one step from the gradient colour; the last ring is the single
    // row y = 240 from x = 240 to 400, one step past the background.
    QCOMPARE(image.pixel(0, 0), qRgb(254, 0, 0));
    QCOMPARE(image.pixel(320, 240), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(240, 240), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(320, 238), qRgb(1, 0, 0));
    QImage small = Area(640, 480);
    PaintGradient(small, Ramp("VigMin", 0x0000FF, 0x00FF00, 640, 480));
    QCOMPARE(small.pixel(320, 240), qRgb(0, 255, 0)); // the background fill
    QCOMPARE(small.pixel(3, 240), qRgb(238, 17, 0));  // 4 steps of 60
}

void GradientTest::sameColourIsPlain_data() {
    QTest::addColumn<QString>("type");
    for (const char* t : {"Hor", "Ver", "VigMin", "VigMed", "VigMax"})
        QTest::newRow(t) << t;
}

void GradientTest::sameColourIsPlain() {
    QFETCH(QString, type);
    QImage image = Area(160, 120);
    PaintGradient(image, Ramp(type, 0x336699, 0x336699, 160, 120));
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            QCOMPARE(image.pixel(x, y), qRgb(0x99, 0x66, 0x33));
}

void GradientTest::unknownWordsDrawNothing_data() {
    QTest::addColumn<QString>("type");
    QTest::newRow("None") << "None";
    QTest::newRow("empty") << "";
    QTest::newRow("other capitals") << "hor";
}

void GradientTest::unknownWordsDrawNothing() {
    QFETCH(QString, type);
    QImage image = Area(50, 50);
    const QImage before = image;
    PaintGradient(image, Ramp(type, 0, 0xFFFFFF, 50, 50));
    QCOMPARE(image, before);
}

void GradientTest::pictureBoxGradient() {
    ProjectorRig rig(640, 480);
    PictureBox box;
    box.Resize(100, 50);
    rig.p().PictureBoxGradient(box, QStringLiteral("Hor"), 0xFF0000, 0);
    QCOMPARE(box.Image().pixel(0, 25), qRgb(0, 0, 0));
    QCOMPARE(qBlue(box.Image().pixel(99, 25)), 250); // 2 steps of 2.55 from 255
    PictureBox empty;                                // a box of no size is skipped quietly
    rig.p().PictureBoxGradient(empty, QStringLiteral("VigMin"), 0xFF0000, 0);
    QVERIFY(empty.IsEmpty());
}

QTEST_MAIN(GradientTest)
#include "tst_gradient.moc"
