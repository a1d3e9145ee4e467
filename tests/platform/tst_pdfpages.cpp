/*
 * Writes small PDFs with known page sizes, opens them through PdfPages and checks the page count,
 * the pixel sizes and the drawn pictures. Bytes without a page to show and a path that does not
 * exist must give a null result instead. The tests share one temporary directory and one process,
 * so what an earlier test loads is still there for the later ones.
 */
#include "platform/PdfPages.h"
#include "tests/support/TestPdf.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Whether poppler's library is loaded into this process.
bool PopplerLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    // A map that cannot be opened counts as not loaded: the test's first check would then pass and
    // its last one fail.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libpoppler");
}
} // namespace

// Reading the pages of a PDF: a converted slide deck, or bytes that are none.
class PdfPagesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order declared here. Placed after a test that opens a PDF,
    // this one would find poppler already mapped.
    void popplerComesWithTheFirstDocument();
    void pagesAndTheirSizes();
    void drawnExactlyAtTheSizeAskedFor_data();
    void drawnExactlyAtTheSizeAskedFor();
    void noDocument_data();
    void noDocument();

private:
    QTemporaryDir m_dir;
};

void PdfPagesTest::popplerComesWithTheFirstDocument() {
    // Nothing that links the platform loads poppler until a document is read.
    QVERIFY(!PopplerLoaded());
    const QString path = m_dir.filePath(QStringLiteral("first.pdf"));
    QVERIFY(WriteTestPdf(path, {QSizeF(720, 540)}));
    QVERIFY(PdfPages::Open(path));
    QVERIFY(PopplerLoaded());
}

void PdfPagesTest::pagesAndTheirSizes() {
    const QString path = m_dir.filePath(QStringLiteral("deck.pdf"));
    QVERIFY(WriteTestPdf(path, {QSizeF(720, 540), QSizeF(540, 720), QSizeF(9000, 100)}));
    const std::unique_ptr<PdfPages> pages = PdfPages::Open(path);
    QVERIFY(pages);
    QCOMPARE(pages->Count(), 3);
    // Points become pixels by 96/72, so 720 x 540 points give 960 x 720.
    QCOMPARE(pages->PixelSizeAt96Dpi(0), QSize(960, 720));
    QCOMPARE(pages->PixelSizeAt96Dpi(1), QSize(720, 960));
    // 12000 pixels wide: beyond the limit, no size and no picture.
    QCOMPARE(pages->PixelSizeAt96Dpi(2), QSize());
    QVERIFY(pages->Render(2).isNull());
    QCOMPARE(pages->Render(1).size(), QSize(720, 960));
    // Valid indexes are 0 to 2; these are the nearest on either side.
    for (int outside : {-1, 3})
        QVERIFY(pages->Render(outside, QSize(64, 48)).isNull());
}

void PdfPagesTest::drawnExactlyAtTheSizeAskedFor_data() {
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QSize>("size");
    QTest::newRow("4:3 onto 4:3") << QSizeF(720, 540) << QSize(1600, 1200);
    // At 96 dpi this page is 1280 x 720, so its height has to grow by a third to reach 960.
    QTest::newRow("16:9 stretched onto 4:3") << QSizeF(960, 540) << QSize(1280, 960);
    QTest::newRow("odd sizes") << QSizeF(611.3, 397.9) << QSize(641, 479);
    QTest::newRow("tiny") << QSizeF(720, 540) << QSize(1, 1);
}

void PdfPagesTest::drawnExactlyAtTheSizeAskedFor() {
    QFETCH(QSizeF, page);
    QFETCH(QSize, size);
    const QString path = m_dir.filePath(QStringLiteral("one.pdf"));
    QVERIFY(WriteTestPdf(path, {page}));
    const std::unique_ptr<PdfPages> pages = PdfPages::Open(path);
    QVERIFY(pages);
    const QImage picture = pages->Render(0, size);
    QCOMPARE(picture.size(), size);
    // Filled to the corners: stretched, not fitted with bars.
    const QColor corner = picture.pixelColor(size.width() - 1, size.height() - 1);
    // Only the hue is compared, so brightness and saturation may differ. In the 1 x 1 row the
    // corner is the sole pixel.
    QVERIFY2(qAbs(corner.hue() - PageColor(0).hue()) < 8, qPrintable(corner.name()));
}

void PdfPagesTest::noDocument_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("slide one\nslide two\n");
    QTest::newRow("a header alone") << QByteArray("%PDF-1.4\n%%EOF\n");
    // A catalog with an empty page tree: structured as a PDF, yet refused like plain text.
    QTest::newRow("no pages") << QByteArray(
        "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/"
        "Pages/Kids[]/Count 0>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n");
}

void PdfPagesTest::noDocument() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!PdfPages::FromData(bytes));
    QVERIFY(!PdfPages::Open(m_dir.filePath(QStringLiteral("missing.pdf"))));
}

QTEST_MAIN(PdfPagesTest)
#include "tst_pdfpages.moc"
