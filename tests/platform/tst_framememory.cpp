#include "platform/FrameMemory.h"

#include <QPainter>
#include <QTest>

// Whole-frame pictures in memory of their own: the same picture as any
// other, and theirs alone to change.
class FrameMemoryTest : public QObject {
    Q_OBJECT
private slots:
    void filledPictures_data();
    void filledPictures();
    void aCopyChangesAlone();
};

void FrameMemoryTest::filledPictures_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    const int argb = QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("small") << QSize(10, 7) << argb;
    QTest::newRow("projector frame") << QSize(1920, 1080) << argb;
    QTest::newRow("odd width, 24 bits") << QSize(1279, 1025) << int(QImage::Format_RGB888);
    QTest::newRow("just large") << QSize(1024, 512) << int(QImage::Format_RGB32);
}

void FrameMemoryTest::filledPictures() {
    QFETCH(QSize, size);
    QFETCH(int, format);
    const QColor colour(12, 200, 34);
    QImage picture = FrameMemory::Filled(size, QImage::Format(format), colour);
    QCOMPARE(picture.size(), size);
    QCOMPARE(int(picture.format()), format);
    const QImage plain = [&] {
        QImage p(size, QImage::Format(format));
        p.fill(colour);
        return p;
    }();
    QCOMPARE(picture, plain);
    // Drawn into to its last pixel.
    QPainter painter(&picture);
    painter.fillRect(QRect(QPoint(size.width() - 1, size.height() - 1), QSize(1, 1)), Qt::red);
    painter.end();
    QCOMPARE(picture.pixelColor(size.width() - 1, size.height() - 1), QColor(Qt::red));
    QCOMPARE(picture.pixelColor(0, 0), colour);
}

void FrameMemoryTest::aCopyChangesAlone() {
    QImage frame =
        FrameMemory::Filled(QSize(1920, 1080), QImage::Format_ARGB32_Premultiplied, Qt::black);
    // A copy that shares the memory keeps it after the picture it came from
    // has gone.
    const QImage shared = frame;
    frame = QImage();
    QCOMPARE(shared.pixelColor(1919, 1079), QColor(Qt::black));
    QImage changed = shared;
    changed.fill(Qt::white);
    QCOMPARE(shared.pixelColor(960, 540), QColor(Qt::black));
    QCOMPARE(changed.pixelColor(960, 540), QColor(Qt::white));
}

QTEST_GUILESS_MAIN(FrameMemoryTest)
#include "tst_framememory.moc"
