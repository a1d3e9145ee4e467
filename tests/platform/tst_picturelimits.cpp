/*
 * Feeds made-up picture bytes to the size limits in two ways: straight to the GIF header reader,
 * and through a file on disk. Each row holds the bytes, the size expected from the header and
 * whether the picture exceeds the limits. Qt Test fills the table first, then runs the check once
 * per row.
 */
#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"
#include "tests/support/DeclaredPicture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The sizes a GIF declares, read from its header: Qt's reader reports none
// before decoding, so a GIF beyond the limits must be told from its bytes.
class PictureLimitsTest : public QObject {
    Q_OBJECT
private slots:
    void gifDeclaredSize_data();
    void gifDeclaredSize();
};

void PictureLimitsTest::gifDeclaredSize_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<bool>("exceeds");
    const int longest = PictureLimits::MaxSide;
    QTest::newRow("a small picture") << GifDeclaring(8, 6, 8, 6) << QSize(8, 6) << false;
    QTest::newRow("65535 x 65535")
        << GifDeclaring(65535, 65535, 65535, 65535) << QSize(65535, 65535) << true;
    QTest::newRow("the longest side")
        << GifDeclaring(quint16(longest), 2, 1, 1) << QSize(longest, 2) << false;
    QTest::newRow("one more than the longest side")
        << GifDeclaring(quint16(longest + 1), 2, 1, 1) << QSize(longest + 1, 2) << true;
    // Each side is the larger of screen and image: max(10, 40000) by max(10, 2) gives 40000 x 10.
    QTest::newRow("an image larger than its screen")
        << GifDeclaring(10, 10, 40000, 2) << QSize(40000, 10) << true;
    QTest::newRow("an image behind a comment")
        << GifDeclaring(10, 10, 9000, 9000, true) << QSize(9000, 9000) << true;
    // A GIF's signature and screen take 6 + 7 = 13 bytes, so the image's 60000 x 60000 is cut away
    // and the screen's size stands.
    QTest::newRow("cut short after the screen")
        << GifDeclaring(16, 16, 60000, 60000).left(13) << QSize(16, 16) << false;
    QTest::newRow("cut short in the image's header")
        << GifDeclaring(16, 16, 60000, 60000).left(25) << QSize(16, 16) << false;
    // Byte 10 holds the screen's flags: 0x87 announces 256 colours of 3 bytes, 768 in all, which
    // run past the end before any image is reached.
    QTest::newRow("a colour table longer than the file")
        << GifDeclaring(16, 16, 60000, 60000).replace(10, 1, "\x87") << QSize(16, 16) << false;
    // Bytes that are no GIF give an invalid size, yet the file exceeds: the limits hold for other
    // formats too.
    QTest::newRow("not a GIF") << BitmapDeclaring(9000, 9000) << QSize() << true;
}

void PictureLimitsTest::gifDeclaredSize() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, declared);
    QFETCH(bool, exceeds);
    QCOMPARE(PictureLimits::GifDeclaredSize(bytes), declared);
    // Whatever the file is called.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QCOMPARE(PictureFile(path).Exceeds(), exceeds);
}

QTEST_MAIN(PictureLimitsTest)
#include "tst_picturelimits.moc"
