/*
 * Checks how a song's play order is built and read back as labels counted from 1. Build takes a
 * text field and the song's verse and refrain labels; an empty field gives the default order, one
 * with text is used in place of the song's parts. The tests then read the result through Count and
 * Label, and Steps gathers it into a list to compare. Every order is made afresh but one, which is
 * built twice to show that nothing of the first remains.
 */
#include "console/PlayOrder.h"

#include <QTest>

namespace {
QStringList Steps(const PlayOrder& order) {
    QStringList steps;
    for (int i = 1; i <= order.Count(); ++i)
        steps << order.Label(i);
    return steps;
}
QStringList Verses(std::initializer_list<int> numbers) {
    QStringList labels;
    for (int n : numbers)
        labels << QStringLiteral("Verse %1").arg(n);
    return labels;
}
} // namespace

class tst_PlayOrder : public QObject {
    Q_OBJECT
private slots:
    void defaultOrder_data() {
        QTest::addColumn<QStringList>("verses");
        QTest::addColumn<QStringList>("refrains");
        QTest::addColumn<QStringList>("steps");
        const QString c1 = QStringLiteral("Chorus 1");
        // Only the first refrain is played, after each verse: Bridge 1 stands second in the list
        // and never appears in the six steps.
        QTest::newRow("three verses and a chorus")
            << Verses({1, 2, 3}) << QStringList{c1, QStringLiteral("Bridge 1")}
            << QStringList{"Verse 1", c1, "Verse 2", c1, "Verse 3", c1};
        QTest::newRow("only a bridge") << Verses({1, 2}) << QStringList{"Bridge 1"}
                                       << QStringList{"Verse 1", "Bridge 1", "Verse 2", "Bridge 1"};
        QTest::newRow("verses only") << Verses({1, 2, 3}) << QStringList{} << Verses({1, 2, 3});
        // Labels come from the list as given, not from counting up, so the gap stays: Verse 1 is
        // followed by Verse 3.
        QTest::newRow("verse 2 empty") << Verses({1, 3}) << QStringList{} << Verses({1, 3});
        // Refrains hang on verses, so a chorus alone gives no steps at all.
        QTest::newRow("chorus, no verses") << QStringList{} << QStringList{c1} << QStringList{};
        QTest::newRow("twelve verses and a chorus")
            << Verses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) << QStringList{c1} << [&] {
                   QStringList s;
                   for (int n = 1; n <= 12; ++n)
                       s << QStringLiteral("Verse %1").arg(n) << c1;
                   return s;
               }();
    }
    void defaultOrder() {
        QFETCH(QStringList, verses);
        QFETCH(QStringList, refrains);
        QFETCH(QStringList, steps);
        PlayOrder order;
        order.Build(QString(), verses, refrains);
        QCOMPARE(Steps(order), steps);
        QCOMPARE(order.Label(order.Count() + 1), QString());
    }

    void field_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("three labels") << "Chorus 1\r\nVerse 1\r\nChorus 1\r\n"
                                      << QStringList{"Chorus 1", "Verse 1", "Chorus 1"};
        // A label counts only when a line end closes it, so Verse 2 is dropped here.
        QTest::newRow("last label without its line end")
            << "Verse 1\r\nVerse 2" << QStringList{"Verse 1"};
        // The field is not empty, so the default order does not step in either, although field()
        // passes two verses and a chorus.
        QTest::newRow("one label without its line end") << "Verse 1" << QStringList{};
        QTest::newRow("labels the song may lack, taken as they stand")
            << "Bridge 5\r\nverse 9\r\n"
            << QStringList{"Bridge 5", "verse 9"};
    }
    void field() {
        QFETCH(QString, field);
        QFETCH(QStringList, steps);
        PlayOrder order;
        // The song's own parts do not matter once the field has labels.
        order.Build(field, Verses({1, 2}), {QStringLiteral("Chorus 1")});
        QCOMPARE(Steps(order), steps);
        QCOMPARE(order.Label(order.Count() + 1), QString());
    }

    void longFieldsPlayTheFirst99_data() {
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("count");
        QTest::newRow("98") << 98 << 98;
        QTest::newRow("99") << 99 << 99;
        QTest::newRow("100") << 100 << 99;
        QTest::newRow("120") << 120 << 99;
    }
    void longFieldsPlayTheFirst99() {
        QFETCH(int, labels);
        QFETCH(int, count);
        QString field;
        for (int i = 1; i <= labels; ++i)
            field += QStringLiteral("Verse %1\r\n").arg(i);
        PlayOrder order;
        order.Build(field, {}, {});
        QCOMPARE(order.Count(), count);
        // With 120 labels this reads Verse 99, so the surplus is cut from the end and not from the
        // start.
        QCOMPARE(order.Label(count), QStringLiteral("Verse %1").arg(count));
        // One step past the end holds no label, nor does anything outside the table.
        QCOMPARE(order.Label(count + 1), QString());
        for (int index : {-1, 0, 101, 1000})
            QCOMPARE(order.Label(index), QString());
    }

    void rebuildForgetsTheLongerOrder() {
        PlayOrder order;
        order.Build(QStringLiteral("A\r\nB\r\nC\r\n"), {}, {});
        order.Build(QStringLiteral("D\r\n"), {}, {});
        QCOMPARE(Steps(order), QStringList{"D"});
        // Steps stops at Count and would not notice B and C left behind the new end, so both old
        // places are read directly.
        QCOMPARE(order.Label(2), QString());
        QCOMPARE(order.Label(3), QString());
    }
};

QTEST_GUILESS_MAIN(tst_PlayOrder)
#include "tst_playorder.moc"
