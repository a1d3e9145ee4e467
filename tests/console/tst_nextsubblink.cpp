/*
 * Table tests for the choice of tint in one step of the blinking of the next button and of the
 * shown part's box. The functions get the present state as flags and return the next tint, so no
 * timer or widget is needed.
 */
#include "console/NextSubBlink.h"

#include <QTest>

using Tint = NextSubBlink::Tint;
// Lets a Tint be stored in a test table column and fetched again.
Q_DECLARE_METATYPE(NextSubBlink::Tint)

class NextSubBlinkTest : public QObject {
    Q_OBJECT
private slots:
    // Fed back in turn, the first two rows make the blink: plain gives Red, red gives Normal.
    void nextButton_data() {
        QTest::addColumn<bool>("lastPiece");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("nowRed");
        QTest::addColumn<Tint>("tint");
        QTest::newRow("page to come, plain: red") << false << true << false << Tint::Red;
        QTest::newRow("page to come, red: plain") << false << true << true << Tint::Normal;
        QTest::newRow("last page up: kept") << true << true << true << Tint::Unchanged;
        QTest::newRow("disabled while red: plain") << false << false << true << Tint::Normal;
        QTest::newRow("disabled and plain: kept") << true << false << false << Tint::Unchanged;
    }
    void nextButton() {
        QFETCH(bool, lastPiece);
        QFETCH(bool, enabled);
        QFETCH(bool, nowRed);
        QFETCH(Tint, tint);
        QCOMPARE(NextSubBlink::NextButton(lastPiece, enabled, nowRed), tint);
    }

    // A box that is not normal goes back to normal whatever the page; lastPiece only chooses
    // between Red and Hidden.
    void shownBox_data() {
        QTest::addColumn<bool>("textNormal");
        QTest::addColumn<bool>("lastPiece");
        QTest::addColumn<Tint>("tint");
        QTest::newRow("red or hidden: back to normal") << false << false << Tint::Normal;
        QTest::newRow("hidden at the last page: back") << false << true << Tint::Normal;
        QTest::newRow("normal, page to come: red") << true << false << Tint::Red;
        QTest::newRow("normal, last page: hidden") << true << true << Tint::Hidden;
    }
    void shownBox() {
        QFETCH(bool, textNormal);
        QFETCH(bool, lastPiece);
        QFETCH(Tint, tint);
        QCOMPARE(NextSubBlink::ShownBox(textNormal, lastPiece), tint);
    }

    // The label names the part on the projector whatever its case; nothing
    // on the projector names no box.
    void shownPart() {
        QVERIFY(NextSubBlink::IsShownPart(QStringLiteral("Verse 2"), QStringLiteral("verse 2")));
        QVERIFY(!NextSubBlink::IsShownPart(QStringLiteral("Verse 2"), QStringLiteral("Verse 1")));
        // Two empty names are equal, so a comparison alone would wrongly match here.
        QVERIFY(!NextSubBlink::IsShownPart(QString(), QString()));
    }
};

// Runs without an application object, which these plain function calls do not need.
QTEST_APPLESS_MAIN(NextSubBlinkTest)
#include "tst_nextsubblink.moc"
