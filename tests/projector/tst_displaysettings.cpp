/*
 * Drives a projector engine through a rig and, after each step, reads one pixel of the scene's
 * picture and the display settings the engine reports. The two readings are kept apart because
 * settings can already be held while the picture still shows the old ones. The first test runs one
 * sequence of changes over a table of cases, with or without a source; the second follows the size
 * of the mini view.
 */
#include "projector/DisplaySettings.h"
#include "projector/PreviewBox.h"
#include "projector/clsProjector.h"
#include "tests/projector/PixelProbes.h"
#include "tests/projector/ProjectorRig.h"

#include <QTest>

using namespace probes;

// The engine draws from the display settings it holds: a change of the
// settings object or of the console's modes reaches the projector with the
// next call into the engine, never half way and never by itself; an engine
// left without a source draws from what it was handed alone.
class DisplaySettingsTest : public QObject {
    Q_OBJECT
private slots:
    void pageFollowsTheValueHeld_data();
    void pageFollowsTheValueHeld();
    void consoleModesComeWithTheNextCall();
};

void DisplaySettingsTest::pageFollowsTheValueHeld_data() {
    QTest::addColumn<bool>("fromSource");
    QTest::addColumn<bool>("handed");
    QTest::addColumn<bool>("request");
    QTest::addColumn<QRgb>("ground");
    QTest::newRow("settings changed, no request") << true << false << false << Black;
    QTest::newRow("settings changed, a new request") << true << false << true << Red;
    QTest::newRow("no source: settings changed, a new request") << false << false << true << Black;
    QTest::newRow("no source: handed, no request") << false << true << false << Black;
    QTest::newRow("no source: handed, a new request") << false << true << true << Red;
}

void DisplaySettingsTest::pageFollowsTheValueHeld() {
    QFETCH(bool, fromSource);
    QFETCH(bool, handed);
    QFETCH(bool, request);
    QFETCH(QRgb, ground);
    ProjectorRig rig;
    rig.o().Set(&ProjectorLook::DefaultBackColor, number(Black));
    // With the source taken away, the black ground has to be handed over before the first Show.
    if (!fromSource) {
        rig.p().SetDisplaySource(nullptr);
        rig.Hand();
    }
    rig.Show(QStringLiteral("One\r\nTwo"));
    QCOMPARE(at(rig.scene().Picture(), 2, 2), Black);

    rig.o().Set(&ProjectorLook::DefaultBackColor, number(Red));
    if (handed)
        rig.Hand();
    // Handing settings over redraws nothing, so the pixel is still black here in the handed rows
    // too.
    QCOMPARE(at(rig.scene().Picture(), 2, 2), Black);
    if (request)
        rig.Show(QStringLiteral("Three\r\nFour"));
    QCOMPARE(at(rig.scene().Picture(), 2, 2), ground);
    // Held and drawn part ways in the row "handed, no request": the engine holds red while its
    // picture stays black. With a source, red is held after a Show has asked for it.
    QCOMPARE(rig.p().Display().Look.DefaultBackColor,
             number((fromSource && request) || handed ? Red : Black));
}

void DisplaySettingsTest::consoleModesComeWithTheNextCall() {
    ProjectorRig rig;
    rig.console.WithMiniView(160, 120);
    QVERIFY(!rig.scene().MiniView());
    rig.Show(QStringLiteral("One\r\nTwo"));
    QVERIFY(rig.scene().MiniView());
    QCOMPARE(rig.scene().MiniView()->PixelWidth(), 160);

    rig.console.WithMiniView(200, 150);
    // The console already says 200 x 150, yet the engine holds 160 x 120 until the next Show.
    QCOMPARE(rig.p().Display().MiniViewSize, QSize(160, 120));
    rig.Show(QStringLiteral("Three\r\nFour"));
    QCOMPARE(rig.p().Display().MiniViewSize, QSize(200, 150));
    QCOMPARE(rig.scene().MiniView()->PixelWidth(), 200);
}

QTEST_MAIN(DisplaySettingsTest)
#include "tst_displaysettings.moc"
