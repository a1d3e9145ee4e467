#include "projector/ProjectorScene.h"

#include <QPainter>
#include <QTest>

// The cover a fly-out lays over the projector: the picture as it stood,
// whatever the buffer held before, written over in place from the second
// step on, or sharing the picture's pixels where the buffer already does.
class SceneCoverTest : public QObject {
    Q_OBJECT
private slots:
    void coverShowsThePictureAsItStood();
};

namespace {
void paintHalves(QImage& picture, const QColor& left, const QColor& right) {
    QPainter painter(&picture);
    painter.fillRect(0, 0, picture.width() / 2, picture.height(), left);
    painter.fillRect(picture.width() / 2, 0, picture.width() - picture.width() / 2,
                     picture.height(), right);
}
} // namespace

void SceneCoverTest::coverShowsThePictureAsItStood() {
    ProjectorScene scene;
    scene.Fit(QSize(64, 48));
    paintHalves(scene.Picture(), Qt::red, Qt::blue);
    scene.CoverWithItsPicture();
    QCOMPARE(scene.Buffer().Image(), scene.Picture());
    QVERIFY(scene.Buffer().Visible());
    // What another holder kept of the first cover stays as it was.
    const QImage kept = scene.Buffer().Image();

    // The next page is drawn on the picture behind the cover; the next step
    // covers with that.
    paintHalves(scene.Picture(), Qt::green, Qt::yellow);
    scene.CoverWithItsPicture();
    QCOMPARE(scene.Buffer().Image(), scene.Picture());
    QCOMPARE(kept.pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(kept.pixelColor(63, 47), QColor(Qt::blue));

    // The cover no longer shared, it keeps its storage from step to step.
    paintHalves(scene.Picture(), Qt::white, Qt::black);
    const uchar* before = scene.Buffer().Image().constBits();
    scene.CoverWithItsPicture();
    QCOMPARE(scene.Buffer().Image(), scene.Picture());
    QCOMPARE(scene.Buffer().Image().constBits(), before);

    // A screen that went up through the buffer shares its pixels with the
    // picture: the cover takes them as they are, with no copy to fresh
    // memory, and keeps them when the next page is drawn behind it.
    paintHalves(scene.Buffer().Image(), Qt::cyan, Qt::magenta);
    scene.Picture() = scene.Buffer().Image();
    scene.CoverWithItsPicture();
    QCOMPARE(scene.Buffer().Image().constBits(), scene.Picture().constBits());
    paintHalves(scene.Picture(), Qt::green, Qt::yellow);
    QCOMPARE(scene.Buffer().Image().pixelColor(1, 1), QColor(Qt::cyan));

    // A picture of another size gets a cover of its size.
    scene.Fit(QSize(80, 40));
    scene.CoverWithItsPicture();
    QCOMPARE(scene.Buffer().Image().size(), QSize(80, 40));
    QCOMPARE(scene.Buffer().Image(), scene.Picture());
}

QTEST_MAIN(SceneCoverTest)
#include "tst_scenecover.moc"
