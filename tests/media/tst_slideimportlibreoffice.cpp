#include "media/SlideConverter.h"
#include "media/SlideExport.h"
#include "tests/media/SlideRig.h"

#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTest>

// The slide export with LibreOffice itself: a deck converted and drawn for
// real. LibreOffice is part of what the tests install, so its absence is a
// failure, never a skip.
namespace {
// A flat Impress deck of three slides, each filled with one colour; the
// second is hidden.
const char* const FlatDeck = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.presentation">
 <office:automatic-styles>
  <style:style style:name="hidden" style:family="drawing-page">
   <style:drawing-page-properties presentation:visibility="hidden"/>
  </style:style>
  <style:style style:name="red" style:family="graphic">
   <style:graphic-properties draw:fill="solid" draw:fill-color="#ff0000" draw:stroke="none"/>
  </style:style>
  <style:style style:name="green" style:family="graphic">
   <style:graphic-properties draw:fill="solid" draw:fill-color="#00ff00" draw:stroke="none"/>
  </style:style>
  <style:style style:name="blue" style:family="graphic">
   <style:graphic-properties draw:fill="solid" draw:fill-color="#0000ff" draw:stroke="none"/>
  </style:style>
 </office:automatic-styles>
 <office:body><office:presentation>
  <draw:page draw:name="one"><draw:rect draw:style-name="red" svg:x="0cm" svg:y="0cm"
   svg:width="40cm" svg:height="40cm"/></draw:page>
  <draw:page draw:name="two" draw:style-name="hidden"><draw:rect draw:style-name="green"
   svg:x="0cm" svg:y="0cm" svg:width="40cm" svg:height="40cm"/></draw:page>
  <draw:page draw:name="three"><draw:rect draw:style-name="blue" svg:x="0cm" svg:y="0cm"
   svg:width="40cm" svg:height="40cm"/></draw:page>
 </office:presentation></office:body>
</office:document>
)";

bool Near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 &&
           qAbs(a.blue() - b.blue()) < 40;
}

// The test's own program folder, prompter and pacer, with the real
// launcher.
struct RealRig {
    TestHome home;
    ScriptedPrompter prompter;
    NotingPacer pacer;
    RealRig() { Services::SetPacer(&pacer); }
    ~RealRig() { Services::SetPacer(nullptr); }
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = home.File(QStringLiteral("data/") + name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }
};
} // namespace

class SlideImportLibreOfficeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty(),
                 "LibreOffice's soffice is not on PATH: the tests install libreoffice-impress "
                 "(scripts/packages.txt)");
        // LibreOffice's first start with a profile of its own can take minutes
        // on a loaded machine: longer than the program's two, within the
        // test's own watchdog.
        SlideConverter::SetTimeoutMs(300000);
    }

    void hiddenSlideIsExportedToo() {
        RealRig rig;
        const QString deck = rig.Write(QStringLiteral("colours.fodp"), FlatDeck);
        QCOMPARE(SlideExport::PPTSlideshow2jpegs(deck, 1), 3);
        QVERIFY(rig.prompter.Questions().empty());
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            const QImage picture(rig.home.File(QStringLiteral("temp/slide %1.jpg").arg(i + 1)));
            QCOMPARE(picture.size(), QSize(640, 480));
            const QColor centre = picture.pixelColor(320, 240);
            QVERIFY2(Near(centre, colours[i]), qPrintable(centre.name()));
        }
    }

    // soffice ends with 0 when it cannot load a file: no PDF is the sign.
    void deckItCannotReadIsAnError() {
        RealRig rig;
        const QString deck =
            rig.Write(QStringLiteral("broken.ppt"), QByteArray("\xd0\xcf\x11\xe0 not a deck", 16));
        rig.prompter.AnswerMsgBox(vbOK);
        QCOMPARE(SlideExport::PPTSlideshow2jpegs(deck, 1), -1);
        QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Powerpoint error!")});
    }
};

QTEST_MAIN(SlideImportLibreOfficeTest)
#include "tst_slideimportlibreoffice.moc"
