#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"
#include "tests/support/DeclaredPicture.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using Status = RegularFileReader::Status;
Q_DECLARE_METATYPE(RegularFileReader::Status)

// A picture named from outside is read as bytes first, and only a regular
// file within a picture's bound: a FIFO or a device in a picture's place is
// refused at once, never waited on, and a picture whose header declares more
// than a screen could show is refused before it is decoded.
class PictureFileTest : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void picturesBeyondTheLimitsAreRefusedUndecoded_data();
    void picturesBeyondTheLimitsAreRefusedUndecoded();
};

namespace {
QByteArray Encoded(const char* format) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}
} // namespace

void PictureFileTest::reads_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Status>("status");
    QTest::addColumn<bool>("decoded");
    QTest::newRow("a PNG picture") << "png" << Status::Open << true;
    QTest::newRow("a JPEG picture named .png") << "jpeg as png" << Status::Open << true;
    QTest::newRow("no picture") << "text" << Status::Open << false;
    QTest::newRow("missing") << "missing" << Status::Missing << false;
    QTest::newRow("a FIFO") << "FIFO" << Status::NotRegular << false;
    QTest::newRow("a link to /dev/zero") << "zero" << Status::NotRegular << false;
    QTest::newRow("a folder") << "folder" << Status::NotRegular << false;
    QTest::newRow("larger than a picture file") << "large" << Status::TooLarge << false;
}

void PictureFileTest::reads() {
    QFETCH(QString, kind);
    QFETCH(Status, status);
    QFETCH(bool, decoded);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    if (kind == QLatin1String("png"))
        QVERIFY(Write(path, Encoded("PNG")));
    else if (kind == QLatin1String("jpeg as png"))
        QVERIFY(Write(path, Encoded("JPEG")));
    else if (kind == QLatin1String("text"))
        QVERIFY(Write(path, "no picture at all"));
    else if (kind == QLatin1String("FIFO"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (kind == QLatin1String("large")) {
        // Sparse: its size is told, nothing of it is read.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(PictureFile::MaxFileBytes + 1));
    }
    QElapsedTimer clock;
    clock.start();
    PictureFile file(path);
    QCOMPARE(file.IsRead(), status == Status::Open);
    if (!file.IsRead()) {
        QCOMPARE(file.State(), status);
        QVERIFY(!file.ErrorString().isEmpty());
    }
    const QImage picture = file.Read();
    QCOMPARE(!picture.isNull(), decoded);
    if (decoded)
        QCOMPARE(picture.size(), QSize(40, 30));
    QCOMPARE(PictureFile::Load(path).isNull(), !decoded);
    QVERIFY(!PictureFile(path).Exceeds());
    // Nothing waited on: a FIFO is refused as fast as a missing file.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void PictureFileTest::picturesBeyondTheLimitsAreRefusedUndecoded_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("admitted");
    const quint16 longest = quint16(PictureLimits::MaxSide);
    QTest::newRow("a bitmap within the limits") << BitmapDeclaring(64, 64) << true;
    QTest::newRow("a bitmap of 9000 x 9000") << BitmapDeclaring(9000, 9000) << false;
    QTest::newRow("a bitmap one wider than the longest side")
        << BitmapDeclaring(PictureLimits::MaxSide + 1, 1) << false;
    QTest::newRow("a GIF within the limits") << GifDeclaring(longest, 2, 1, 1) << true;
    QTest::newRow("a GIF image larger than its screen") << GifDeclaring(10, 10, 40000, 2) << false;
}

// Refused from the header alone (a bitmap of 9000 x 9000 would take 300 MB
// to decode), and told as too large rather than as damaged.
void PictureFileTest::picturesBeyondTheLimitsAreRefusedUndecoded() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, admitted);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.bmp"));
    QVERIFY(Write(path, bytes));
    PictureFile file(path);
    QVERIFY(file.IsRead());
    QCOMPARE(file.Admits(), admitted);
    QCOMPARE(PictureFile(path).Exceeds(), !admitted);
    if (!admitted)
        QVERIFY(PictureFile(path).Read().isNull());
}

QTEST_MAIN(PictureFileTest)
#include "tst_picturefile.moc"
