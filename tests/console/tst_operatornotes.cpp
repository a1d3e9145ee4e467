#include "console/OperatorNotes.h"

#include <QTest>

// The notes box in windows of several sizes (twips): it never takes a
// negative size, however small the window.
class OperatorNotesTest : public QObject {
    Q_OBJECT
private slots:
    void boxFitsTheWindow_data();
    void boxFitsTheWindow();
};

void OperatorNotesTest::boxFitsTheWindow_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("box");
    QTest::newRow("design size") << QSize(3585, 1545) << QRect(140, 140, 3185, 845);
    QTest::newRow("just room") << QSize(400, 700) << QRect(140, 140, 0, 0);
    QTest::newRow("too narrow") << QSize(300, 2000) << QRect(140, 140, 0, 1300);
    QTest::newRow("too low") << QSize(2000, 100) << QRect(140, 140, 1600, 0);
    QTest::newRow("nothing") << QSize(0, 0) << QRect(140, 140, 0, 0);
}

void OperatorNotesTest::boxFitsTheWindow() {
    QFETCH(QSize, window);
    QFETCH(QRect, box);
    QCOMPARE(OperatorNotes::NotesBoxTwips(window), box);
}

QTEST_MAIN(OperatorNotesTest)
#include "tst_operatornotes.moc"
