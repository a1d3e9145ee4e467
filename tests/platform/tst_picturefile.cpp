#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"
#include "tests/support/DeclaredPicture.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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
    void measuredFromTheFirstBytes_data();
    void measuredFromTheFirstBytes();
    void decodedTheSameOnEveryRead_data();
    void decodedTheSameOnEveryRead();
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
    // Rows stored from the top are told by a negative height: the height
    // all the same.
    QTest::newRow("a top-down bitmap of 9000 x 9000") << BitmapDeclaring(9000, -9000) << false;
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

// A picture's size comes from its first bytes where its format tells it
// there (a 72 MB bitmap is measured from 64 KB); the rest is read only to
// decode it, or when the first bytes do not tell the size (a JPEG whose
// metadata runs past them), and the picture decoded is the whole picture.
void PictureFileTest::measuredFromTheFirstBytes_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("measuredFromTheHead");
    QTest::newRow("a bitmap of 6000 x 4000") << "bitmap" << QSize(6000, 4000) << true;
    QTest::newRow("a PNG larger than the first bytes") << "png" << QSize(400, 300) << true;
    QTest::newRow("a JPEG with metadata past the first bytes") << "jpeg" << QSize(40, 30) << false;
}

void PictureFileTest::measuredFromTheFirstBytes() {
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(bool, measuredFromTheHead);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture"));
    QImage noise(size, QImage::Format_RGB32);
    if (kind == QLatin1String("bitmap")) {
        // Sparse: 72,000,054 bytes, nothing of them written.
        QVERIFY(Write(path, BitmapDeclaring(size.width(), size.height()).left(54)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(54 + qint64(size.width()) * size.height() * 3));
    } else if (kind == QLatin1String("png")) {
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * y) % 253, y % 255));
        QVERIFY(noise.save(path, "PNG"));
        QVERIFY(QFileInfo(path).size() > PictureFile::HeadBytes);
    } else {
        // Two full application segments between the start and the frame.
        QByteArray bytes = Encoded("JPEG");
        const QByteArray segment = QByteArray("\xff\xef\xff\xff", 4) + QByteArray(65533, 'm');
        bytes.insert(2, segment + segment);
        QVERIFY(Write(path, bytes));
    }
    const qint64 fileBytes = QFileInfo(path).size();
    PictureFile file(path);
    QVERIFY(file.IsRead());
    QCOMPARE(file.Reader().size(), size);
    QCOMPARE(file.BytesRead() <= PictureFile::HeadBytes, measuredFromTheHead);
    if (kind == QLatin1String("bitmap"))
        return;
    const QImage picture = file.Read();
    QCOMPARE(file.BytesRead(), fileBytes);
    QCOMPARE(picture.size(), size);
    if (kind == QLatin1String("png"))
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), noise);
}

QTEST_MAIN(PictureFileTest)
#include "tst_picturefile.moc"

namespace {
constexpr int Width = 64;
constexpr int Height = 48;

QImage Black(const QSize& size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture;
}

// A picture of many colours, saved in the format.
QImage Pattern() {
    QImage picture(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x & 255, y & 255, (x * y) & 255));
    return picture;
}

QByteArray Saved(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, 90);
    return bytes;
}
} // namespace

// Every path that shows a picture reads it here: a top-down bitmap is a
// picture like any other; a damaged one shows what the decoder reached and
// black where it never did (rows the decoder did not write once held
// whatever the memory held, different on every run); a file no decoder
// takes is refused in the decoder's words. A truncated JPEG comes with the
// decoder's own even grey where its data ran out.
void PictureFileTest::decodedTheSameOnEveryRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected"); // null: only the same on every read
    QTest::addColumn<QString>("refusal");

    QImage whole(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            whole.setPixel(x, y, Bitmap8Colour((x + y) & 255));
    QTest::newRow("a top-down 8-bit bitmap")
        << Bitmap8(Width, Height, true, false, Bitmap8Rows(Width, Height)) << whole << QString();

    // An RLE stream of ten rows (from the bottom) where 48 were declared.
    QByteArray runs;
    QImage rle = Black(QSize(Width, Height));
    for (int s = 0; s < 10; ++s) {
        runs.append(char(Width)).append(char(s * 20)).append('\0').append('\0');
        for (int x = 0; x < Width; ++x)
            rle.setPixel(x, Height - 1 - s, Bitmap8Colour(s * 20));
    }
    QTest::newRow("an RLE bitmap that breaks off")
        << Bitmap8(Width, Height, false, true, runs) << rle << QString();

    QImage cut8 = Black(QSize(Width, Height));
    for (int s = 0; s < 10; ++s)
        for (int x = 0; x < Width; ++x)
            cut8.setPixel(x, Height - 1 - s, Bitmap8Colour((x + s) & 255));
    QTest::newRow("an 8-bit bitmap cut after ten rows")
        << Bitmap8(Width, Height, false, false, Bitmap8Rows(Width, Height))
               .left(54 + 1024 + Width * 10)
        << cut8 << QString();

    const QImage pattern = Pattern();
    QImage cut24 = Black(pattern.size());
    for (int y = pattern.height() - 100; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            cut24.setPixel(x, y, pattern.pixel(x, y));
    QTest::newRow("a 24-bit bitmap cut after 100 rows")
        << Saved(pattern, "BMP").left(54 + pattern.width() * 3 * 100) << cut24 << QString();

    // The rows well before the cut as the whole file gives them, black well
    // after it; rows near it are only the same on every read.
    const QByteArray jpeg = Saved(pattern, "JPEG");
    QTest::newRow("a JPEG cut in half") << jpeg.left(jpeg.size() / 2) << QImage() << QString();

    QTest::newRow("plain text") << QByteArray("a hymn, not a picture") << QImage()
                                << QStringLiteral("Unsupported image format.");
    QTest::newRow("a bitmap's mark alone") << QByteArray("BM and nothing of a bitmap") << QImage()
                                           << QStringLiteral("Unable to read image data.");
}

void PictureFileTest::decodedTheSameOnEveryRead() {
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture"));
    QVERIFY(Write(path, bytes));
    PictureFile file(path);
    const QImage first = file.Read();
    QCOMPARE(first.isNull(), !refusal.isEmpty());
    QCOMPARE(PictureFile::WhyNot(path), refusal);
    if (!refusal.isEmpty()) {
        QCOMPARE(file.ErrorString(), refusal);
        return;
    }
    const QImage second = PictureFile::Load(path);
    QCOMPARE(second.convertToFormat(QImage::Format_RGB32),
             first.convertToFormat(QImage::Format_RGB32));
    if (!expected.isNull())
        QCOMPARE(first.convertToFormat(QImage::Format_RGB32), expected);
    if (QImageReader::imageFormat(path) == "jpeg") {
        QBuffer whole;
        whole.setData(Saved(Pattern(), "JPEG"));
        const QImage complete = QImageReader(&whole).read().convertToFormat(QImage::Format_RGB32);
        const QImage cut = first.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(cut.copy(0, 0, cut.width(), 16), complete.copy(0, 0, cut.width(), 16));
        QCOMPARE(cut.copy(0, cut.height() - 32, cut.width(), 32), Black(QSize(cut.width(), 32)));
    }
}
