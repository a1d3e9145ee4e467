#include "platform/HtmlNesting.h"

#include <QTest>

// The depth of a help page's nesting, counted by its tags in one pass.
class HtmlNestingTest : public QObject {
    Q_OBJECT
private slots:
    void nestingCounted_data();
    void nestingCounted();
};

void HtmlNestingTest::nestingCounted_data() {
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<int>("tables");
    QTest::addColumn<int>("all");
    QTest::newRow("none") << QByteArray("<p>a</p><b>b</b>") << 0 << 0;
    QTest::newRow("tables side by side")
        << QByteArray("<table><tr><td>a</td></tr></table><TABLE></TABLE>") << 1 << 1;
    QTest::newRow("nested lists and quotes")
        << QByteArray("<ul><li><ol><li><blockquote><div>x</div></blockquote></ol></ul>") << 0 << 4;
    QTest::newRow("a table in a list in a table")
        << QByteArray("<table><tr><td><ul><li><table></table></ul></td></tr></table>") << 2 << 3;
    QTest::newRow("a closing tag too many is no nesting")
        << QByteArray("</div></div><div><div></div>") << 0 << 2;
    QTest::newRow("names that only start alike") << QByteArray("<tablex><ulx><divide>") << 0 << 0;
    QTest::newRow("a tag that closes itself") << QByteArray("<div/><div />") << 0 << 0;
    QTest::newRow("divisions never closed, counted past the bound")
        << QByteArray("<div>").repeated(100000) << 0 << HtmlNesting::MaxDepth + 1;
    QTest::newRow("tables never closed, counted past their bound")
        << QByteArray("<table><tr><td>").repeated(100000) << HtmlNesting::MaxTableDepth + 1
        << HtmlNesting::MaxTableDepth + 1;
}

void HtmlNestingTest::nestingCounted() {
    QFETCH(QByteArray, html);
    QFETCH(int, tables);
    QFETCH(int, all);
    const HtmlNesting::Depths depths = HtmlNesting::Depth(html);
    QCOMPARE(depths.tables, tables);
    QCOMPARE(depths.all, all);
    QCOMPARE(HtmlNesting::TooDeep(html),
             tables > HtmlNesting::MaxTableDepth || all > HtmlNesting::MaxDepth);
}

QTEST_MAIN(HtmlNestingTest)
#include "tst_htmlnesting.moc"
