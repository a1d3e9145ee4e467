/*
 * Checks that loads of one picture file share a single decode while a PictureReuse object lives,
 * and that nothing is kept once the last one is gone. The tests write files into a temporary
 * directory of their own, load them through PictureBox or ProjectorPicture and compare QImage
 * cache keys, which are equal only for shared pixel data. Changed, deleted and undecodable files
 * are covered too. The PictureReuse object has to stand before the first load, as that load fills
 * what later ones find.
 */
#include "platform/PictureReuse.h"
#include "projector/PictureBox.h"
#include "settings/ProjectorPicture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
// One flat colour makes a single pixel enough to tell pictures apart; the tests read (5, 5), so
// width has to be above 5.
bool WritePicture(const QString& path, const QColor& color, int width) {
    QImage picture(width, 30, QImage::Format_RGB32);
    picture.fill(color);
    return picture.save(path, "PNG");
}
} // namespace

class PictureReuseTest : public QObject {
    Q_OBJECT
private slots:
    void unchangedFileIsDecodedOnceWhileReuseLasts();
    void rewrittenFileIsReadAgain();
    void nothingIsKeptOutsideReuse();
    void unreadableFileStaysUnreadable();
    void settingsAndEngineShareOneDecode();
};

void PictureReuseTest::unchangedFileIsDecodedOnceWhileReuseLasts() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("back.png"));
    QVERIFY(WritePicture(path, Qt::red, 40));
    const PictureReuse reuse;
    PictureBox first, second;
    QVERIFY(first.LoadPicture(path));
    QVERIFY(second.LoadPicture(path));
    // The same decoded data, shared, not a second decode.
    QCOMPARE(second.Image().cacheKey(), first.Image().cacheKey());
    QCOMPARE(second.Image().format(), QImage::Format_ARGB32_Premultiplied);
    // Drawing into one holder leaves the other and the kept picture alone.
    first.Image().fill(Qt::blue);
    // Loaded after the blue fill, so it would come out blue if the fill had reached the kept
    // picture. QImage detaches on writing, which leaves first with pixels of its own.
    PictureBox third;
    QVERIFY(third.LoadPicture(path));
    QCOMPARE(third.Image().pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(second.Image().pixelColor(5, 5), QColor(Qt::red));
}

void PictureReuseTest::rewrittenFileIsReadAgain() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("back.png"));
    QVERIFY(WritePicture(path, Qt::red, 40));
    const PictureReuse reuse;
    PictureBox box;
    QVERIFY(box.LoadPicture(path));
    // Another picture under the same name, with the old time of change:
    // the size tells it apart.
    const QDateTime modified = QFileInfo(path).lastModified();
    QVERIFY(WritePicture(path, Qt::green, 50));
    QFile file(path);
    // setFileTime needs an open file, and ReadWrite opens it without truncating, so the green
    // picture survives while its time is put back.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(box.LoadPicture(path));
    QCOMPARE(box.Width(), 50);
    QCOMPARE(box.Image().pixelColor(5, 5), QColor(Qt::green));
    // A file gone is no picture, whatever was kept.
    QVERIFY(QFile::remove(path));
    QVERIFY(!box.LoadPicture(path));
    QVERIFY(box.IsEmpty());
}

void PictureReuseTest::nothingIsKeptOutsideReuse() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("back.png"));
    QVERIFY(WritePicture(path, Qt::red, 40));
    {
        const PictureReuse outer;
        {
            const PictureReuse inner;
            PictureBox box;
            QVERIFY(box.LoadPicture(path));
        }
        // The outer stretch still holds it.
        QVERIFY(!PictureReuse::Find(path).isNull());
    }
    // Both stretches have ended here: the inner one left the picture in place, the outer one let
    // it go.
    QVERIFY(PictureReuse::Find(path).isNull());
    PictureBox first, second;
    QVERIFY(first.LoadPicture(path));
    QVERIFY(second.LoadPicture(path));
    // Equal pixels but different keys: each box decoded the file for itself.
    QVERIFY(second.Image().cacheKey() != first.Image().cacheKey());
    QVERIFY(PictureReuse::Find(path).isNull());
}

void PictureReuseTest::unreadableFileStaysUnreadable() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("back.png"));
    QFile junk(path);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("no picture at all");
    junk.close();
    const PictureReuse reuse;
    PictureBox box;
    QVERIFY(!box.LoadPicture(path));
    // The second try must fail like the first; a failed decode leaves nothing behind that could
    // pass for a picture.
    QVERIFY(!box.LoadPicture(path));
    QVERIFY(PictureReuse::Find(path).isNull());
}

void PictureReuseTest::settingsAndEngineShareOneDecode() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("back.png"));
    QVERIFY(WritePicture(path, Qt::red, 40));
    const PictureReuse reuse;
    ProjectorPicture settings;
    QVERIFY(settings.LoadPicture(path));
    // The file spoilt behind the readers' backs, its size and time of change
    // kept: a reader that decoded it again would find no picture.
    const QDateTime modified = QFileInfo(path).lastModified();
    const qint64 size = QFileInfo(path).size();
    QFile file(path);
    // WriteOnly empties the file; writing size bytes of 'x' brings it back to its old length with
    // no PNG in it.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray(size, 'x')) == size);
    // Flushed before the time is set, since bytes written out later would move the time of change
    // again.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    PictureBox engine, placed;
    QVERIFY(engine.LoadPicture(path));
    QCOMPARE(engine.Image().format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(engine.Image().pixelColor(5, 5), QColor(Qt::red));
    // Converted once for the engine's readers.
    QVERIFY(placed.LoadPicture(path));
    QCOMPARE(placed.Image().cacheKey(), engine.Image().cacheKey());
    ProjectorPicture again;
    // The engine's converted copy has not replaced the picture as the settings read it: this load
    // still finds the data of the first one.
    QVERIFY(again.LoadPicture(path));
    QCOMPARE(again.Picture().cacheKey(), settings.Picture().cacheKey());
}

QTEST_MAIN(PictureReuseTest)
#include "tst_picturereuse.moc"
