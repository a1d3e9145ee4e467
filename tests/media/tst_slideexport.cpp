#include "core/FormRegistry.h"
#include "core/frmProgress.h"
#include "media/SlideExport.h"
#include "tests/media/SlideRig.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace {
const QSizeF Normal(720, 540);
// Drawn at 96 dots an inch it is beyond any picture the export makes.
const QSizeF Huge(7000, 5000);

bool NearColour(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
           qAbs(a.blue() - b.blue()) < 24;
}

QColor CentreOf(const QString& path) {
    const QImage image(path);
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}
} // namespace

class SlideExportTest : public QObject {
    Q_OBJECT
private slots:
    void picturesAtTheSizeOfEachCode_data();
    void picturesAtTheSizeOfEachCode();
    void skippedSlideTakesNoNumber();
    void cancelAtAFailedSlideEndsTheExport();
    void conversionFailures_data();
    void conversionFailures();
    void eachRunHasItsOwnProfileAndHiddenSlides();
    void missingTempFolderIsMadeAgain();
    void progressShowsWhileLibreOfficeRuns();
};

void SlideExportTest::picturesAtTheSizeOfEachCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1") << 1 << QSize(640, 480);
    QTest::newRow("2") << 2 << QSize(800, 600);
    QTest::newRow("3") << 3 << QSize(1024, 768);
    QTest::newRow("4 is 1280 x 960, not 1024 high") << 4 << QSize(1280, 960);
    QTest::newRow("5") << 5 << QSize(1600, 1200);
    // 720 x 540 points at 96 dots an inch.
    QTest::newRow("0: the page's own size") << 0 << QSize(960, 720);
    QTest::newRow("7: the page's own size") << 7 << QSize(960, 720);
}

void SlideExportTest::picturesAtTheSizeOfEachCode() {
    QFETCH(int, code);
    QFETCH(QSize, size);
    SlideRig rig;
    QWidget console;
    console.setObjectName(QStringLiteral("frmDisplayManager"));
    rig.converter.Pages(3);
    // The pause before the conversion holds keys and clicks back, under the
    // hourglass.
    bool hourglassDuringPause = false;
    rig.pacer.onSleep = [&](int) {
        hourglassDuringPause = console.cursor().shape() == Qt::WaitCursor;
    };

    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, code), 3);

    QCOMPARE(rig.pacer.pauses.value(0), 2000);
    QVERIFY(hourglassDuringPause);
    QCOMPARE(console.cursor().shape(), Qt::ArrowCursor);
    for (int i = 0; i < 3; ++i) {
        const QString file = rig.Temp(QStringLiteral("slide %1.jpg").arg(i + 1));
        QCOMPARE(QImage(file).size(), size);
        QVERIFY2(NearColour(CentreOf(file), PageColor(i)), qPrintable(file));
    }
    QVERIFY(!QFileInfo::exists(rig.Temp(QStringLiteral("slide 4.jpg"))));
    QVERIFY(rig.prompter.Questions().empty());
    QVERIFY(!FindForm(QStringLiteral("frmProgress")));
}

void SlideExportTest::skippedSlideTakesNoNumber() {
    SlideRig rig;
    rig.converter.pages = {Normal, Huge, Normal, Normal};
    rig.prompter.AnswerMsgBox(vbOK);

    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 0), 3);

    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Slide import error!")});
    QCOMPARE(rig.prompter.Questions()[0].text,
             QStringLiteral("An error occurred importing slide# 2. This slide could not be "
                            "imported. Click OK to continue, or Cancel to abort"));
    QCOMPARE(rig.prompter.Questions()[0].style, int(vbOKCancel));
    // The slides after the failed one move up a number: no gap.
    QVERIFY(NearColour(CentreOf(rig.Temp(QStringLiteral("slide 1.jpg"))), PageColor(0)));
    QVERIFY(NearColour(CentreOf(rig.Temp(QStringLiteral("slide 2.jpg"))), PageColor(2)));
    QVERIFY(NearColour(CentreOf(rig.Temp(QStringLiteral("slide 3.jpg"))), PageColor(3)));
    QVERIFY(!QFileInfo::exists(rig.Temp(QStringLiteral("slide 4.jpg"))));
}

void SlideExportTest::cancelAtAFailedSlideEndsTheExport() {
    SlideRig rig;
    QWidget console, queue, slideshow;
    console.setObjectName(QStringLiteral("frmDisplayManager"));
    queue.setObjectName(QStringLiteral("frmQue"));
    slideshow.setObjectName(QStringLiteral("frmMouseOnly"));
    rig.converter.pages = {Normal, Huge, Normal};
    rig.prompter.AnswerMsgBox(vbCancel);

    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 0), -1);

    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Slide import error!")});
    // Slide 3 was never drawn.
    QVERIFY(QFileInfo::exists(rig.Temp(QStringLiteral("slide 1.jpg"))));
    QVERIFY(!QFileInfo::exists(rig.Temp(QStringLiteral("slide 2.jpg"))));
    for (const QWidget* w : {&console, &queue, &slideshow})
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!FindForm(QStringLiteral("frmProgress")));
}

void SlideExportTest::conversionFailures_data() {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("hangs");
    QTest::addColumn<bool>("writesPdf");
    QTest::addColumn<QByteArray>("pdfBytes");
    QTest::newRow("no soffice") << false << false << true << QByteArray();
    QTest::newRow("killed at the time limit") << true << true << true << QByteArray();
    QTest::newRow("exit 0 without a PDF") << true << false << false << QByteArray();
    QTest::newRow("a PDF poppler cannot read")
        << true << false << true << QByteArray("%PDF-1.4\nnot really");
}

void SlideExportTest::conversionFailures() {
    QFETCH(bool, installed);
    QFETCH(bool, hangs);
    QFETCH(bool, writesPdf);
    QFETCH(QByteArray, pdfBytes);
    SlideRig rig;
    QWidget console;
    console.setObjectName(QStringLiteral("frmDisplayManager"));
    rig.converter.installed = installed;
    rig.converter.hangs = hangs;
    rig.converter.writesPdf = writesPdf;
    rig.converter.pdfBytes = pdfBytes;
    rig.converter.Pages(2);
    rig.prompter.AnswerMsgBox(vbOK);

    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 2), -1);

    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Powerpoint error!")});
    QCOMPARE(rig.prompter.Questions()[0].text,
             QStringLiteral("An error occurred running Powerpoint.\r\nCanticorama was unable to "
                            "import your slideshow. If PowerPoint is already running, try "
                            "closing it first and try again."));
    QCOMPARE(rig.prompter.Questions()[0].style, int(vbExclamation));
    QVERIFY(QDir(rig.Temp(QString())).entryList(QDir::Files).isEmpty());
    QCOMPARE(console.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!FindForm(QStringLiteral("frmProgress")));
}

void SlideExportTest::eachRunHasItsOwnProfileAndHiddenSlides() {
    SlideRig rig;
    rig.converter.Pages(1);
    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 1), 1);
    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 1), 1);

    QCOMPARE(rig.converter.runPrograms,
             (QStringList{QStringLiteral("soffice"), QStringLiteral("soffice")}));
    const QStringList first = rig.converter.runArguments[0];
    const QStringList second = rig.converter.runArguments[1];
    QVERIFY(first.contains(QStringLiteral("--headless")));
    const int convert = first.indexOf(QStringLiteral("--convert-to"));
    QVERIFY(convert >= 0);
    QVERIFY(first[convert + 1].startsWith(QStringLiteral("pdf:impress_pdf_Export:")));
    QVERIFY(first[convert + 1].contains(
        QStringLiteral("\"ExportHiddenSlides\":{\"type\":\"boolean\",\"value\":\"true\"}")));
    QCOMPARE(first.last(), QFileInfo(rig.deck).absoluteFilePath());
    // A profile of its own each run, as a file address, outside "temp".
    const QString profile = first.filter(QStringLiteral("-env:UserInstallation=")).value(0);
    QVERIFY(profile.startsWith(QStringLiteral("-env:UserInstallation=file:///")));
    QVERIFY(profile != second.filter(QStringLiteral("-env:UserInstallation=")).value(0));
    const QString outdir = first[first.indexOf(QStringLiteral("--outdir")) + 1];
    QVERIFY(!outdir.startsWith(rig.home.Path()));
}

void SlideExportTest::missingTempFolderIsMadeAgain() {
    SlideRig rig;
    QVERIFY(QDir(rig.Temp(QString())).removeRecursively());
    rig.converter.Pages(2);
    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 1), 2);
    QVERIFY(QFileInfo::exists(rig.Temp(QStringLiteral("slide 2.jpg"))));
}

// The conversion is the long wait: the progress window shows through it,
// naming the deck, and goes when the export ends.
void SlideExportTest::progressShowsWhileLibreOfficeRuns() {
    SlideRig rig;
    rig.converter.Pages(2);
    bool shown = false;
    QString info;
    rig.converter.onRun = [&] {
        auto* progress = dynamic_cast<frmProgress*>(FindForm(QStringLiteral("frmProgress")));
        shown = progress && progress->isVisible();
        info = progress ? progress->Info() : QString();
    };
    QCOMPARE(SlideExport::PPTSlideshow2jpegs(rig.deck, 1), 2);
    QVERIFY(shown);
    QCOMPARE(info, QStringLiteral("Opening Sunday.pps in LibreOffice..."));
    QTRY_VERIFY_WITH_TIMEOUT(!FindForm(QStringLiteral("frmProgress")), 30000);
}

QTEST_MAIN(SlideExportTest)
#include "tst_slideexport.moc"
