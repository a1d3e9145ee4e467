// The engine draws Bible text in the look the verse document serves, read
// from its options file, and song text in the projector setup as before.
#include "tests/projector/PixelProbes.h"
#include "tests/projector/ProjectorRig.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "verses/clsBVerse.h"

#include <QFile>
#include <QTest>

class TestVerseLook : public QObject {
    Q_OBJECT

private slots:
    void PassageDrawsInTheVerseLook_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QRgb>("text");
        QTest::newRow("Bible verse: the options file's colours")
            << int(ProjectionRequest::Kind::BibleVerse) << probes::Blue << probes::Yellow;
        QTest::newRow("song: the projector setup's")
            << int(ProjectionRequest::Kind::Song) << probes::Black << probes::White;
    }
    void PassageDrawsInTheVerseLook() {
        QFETCH(int, kind);
        QFETCH(QRgb, background);
        QFETCH(QRgb, text);
        TestHome home;
        ScriptedPrompter prompter;
        // Blue background, yellow text, no effects, no frame, no picture.
        QFile file(home.File(QStringLiteral("Bverse.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("False\n 16711680\n 65535\n 0\nNone\n 4\nLiberation Sans\nTrue\nFalse\n 40\n"
                   "None\nFalse\n 0\nNone\n 0\nTrue\nFalse\nFalse\nTrue\n 0\n");
        file.close();
        clsBVerse verse;
        QVERIFY(verse.LoadOptions());

        ProjectorRig rig(640, 480);
        rig.p().SetVerseLookSource(&verse);
        rig.Show(QStringLiteral("John 3:16\r\nFor God so loved the world\r\n"), false,
                 ProjectionRequest::Kind(kind));
        const QImage& picture = rig.scene().Picture();
        QCOMPARE(probes::at(picture, 5, 5), background);
        QVERIFY(probes::contains(picture, text));
        rig.p().SetVerseLookSource(nullptr);
    }
};

QTEST_MAIN(TestVerseLook)
#include "tst_verselook.moc"
