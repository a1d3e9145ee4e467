/*
 * Checks that JoinTextEffect packs a shadow word and an outline word into one stored string and
 * that SplitTextEffect takes such a string apart again. The first test sends the 7 by 5 pairs of
 * words through both functions, and two tables then fix the exact results, with older and
 * malformed strings on the splitting side. The tests share no state and can run in any order.
 */
#include "projector/TextEffect.h"

#include <QTest>

// The text-effect style: joining a shadow and an outline word, and splitting
// stored values, older ones included.
class TextEffectTest : public QObject {
    Q_OBJECT
private slots:
    void everyPairRoundTrips();
    void join_data();
    void join();
    void split_data();
    void split();
};

void TextEffectTest::everyPairRoundTrips() {
    const QStringList shadows = {"None",     "LeftMin",  "LeftMed", "LeftMax",
                                 "RightMin", "RightMed", "RightMax"};
    const QStringList outlines = {"None", "Min", "Med1", "Med2", "Max"};
    QSet<QString> stored;
    for (const QString& shadow : shadows) {
        for (const QString& outline : outlines) {
            const QString joined = JoinTextEffect(shadow, outline);
            // The longest results are "Both" (4), a Right shadow (8) and Med1 or Med2 (4), exactly
            // 16 characters, as in BothRightMedMed2.
            QVERIFY(joined.size() <= 16);
            stored.insert(joined);
            QString s, o;
            SplitTextEffect(joined, s, o);
            QCOMPARE(s, shadow);
            QCOMPARE(o, outline);
        }
    }
    // A set drops duplicates, so 7 x 5 = 35 entries show that no two pairs are stored as the same
    // string.
    QCOMPARE(stored.size(), 35);
}

void TextEffectTest::join_data() {
    QTest::addColumn<QString>("shadow");
    QTest::addColumn<QString>("outline");
    QTest::addColumn<QString>("stored");
    QTest::newRow("nothing") << "None"
                             << "None"
                             << "None";
    QTest::newRow("shadow only") << "LeftMin"
                                 << "None"
                                 << "LeftMin";
    // An outline alone gets a prefix, where a shadow alone is stored as it is; this tells the two
    // apart when splitting.
    QTest::newRow("outline only") << "None"
                                  << "Max"
                                  << "OutlineMax";
    QTest::newRow("both") << "RightMed"
                          << "Med2"
                          << "BothRightMedMed2";
    // The comparison with "None" minds capitals: "none" counts as a shadow word and is stored
    // unchanged.
    QTest::newRow("other capitals are a shadow") << "none"
                                                 << "None"
                                                 << "none";
}

void TextEffectTest::join() {
    QFETCH(QString, shadow);
    QFETCH(QString, outline);
    QFETCH(QString, stored);
    QCOMPARE(JoinTextEffect(shadow, outline), stored);
}

void TextEffectTest::split_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shadow");
    QTest::addColumn<QString>("outline");
    QTest::newRow("empty") << ""
                           << "None"
                           << "None";
    QTest::newRow("old False") << "False"
                               << "None"
                               << "None";
    // Old words that name no size are read as the middle one: LeftMed or RightMed for a shadow,
    // Med2 for an outline. "True" and "Both" name no side either and become left.
    QTest::newRow("old True") << "True"
                              << "LeftMed"
                              << "None";
    QTest::newRow("old Right") << "Right"
                               << "RightMed"
                               << "None";
    QTest::newRow("old Both") << "Both"
                              << "LeftMed"
                              << "Med2";
    QTest::newRow("old BothRight") << "BothRight"
                                   << "RightMed"
                                   << "Med2";
    QTest::newRow("old Outline") << "Outline"
                                 << "None"
                                 << "Med2";
    // The shadow's length depends on its side. After "Both", LeftMax takes 7 characters and leaves
    // Med1; in the next row RightMin takes 8 and leaves Max.
    QTest::newRow("both left") << "BothLeftMaxMed1"
                               << "LeftMax"
                               << "Med1";
    QTest::newRow("both right") << "BothRightMinMax"
                                << "RightMin"
                                << "Max";
    QTest::newRow("outline min") << "OutlineMin"
                                 << "None"
                                 << "Min";
    // Unlike joining, splitting turns "none" into the proper "None", so this word does not survive
    // a round trip.
    QTest::newRow("other capitals") << "none"
                                    << "None"
                                    << "None";
    // Words are not checked against the known shadows, so callers can get back a shadow that is
    // none of the seven.
    QTest::newRow("unknown left word passes whole") << "LeftSide"
                                                    << "LeftSide"
                                                    << "None";
    // Nothing remains after the cut, and the outline comes back empty, not as "None".
    QTest::newRow("short both cut by position") << "BothLe"
                                                << "Le"
                                                << "";
}

void TextEffectTest::split() {
    QFETCH(QString, stored);
    QFETCH(QString, shadow);
    QFETCH(QString, outline);
    // Neither letter is an expected result, so a split that leaves one of its outputs unset fails.
    QString s = QStringLiteral("x"), o = QStringLiteral("y");
    SplitTextEffect(stored, s, o);
    QCOMPARE(s, shadow);
    QCOMPARE(o, outline);
}

QTEST_MAIN(TextEffectTest)
#include "tst_texteffect.moc"
