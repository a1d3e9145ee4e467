#include "platform/HtmlNesting.h"

#include <QTest>

// The depth of a help page's nesting, counted in one pass as Qt's parser
// reads the page.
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
    constexpr int pastTables = HtmlNesting::MaxTableDepth + 1;
    constexpr int past = HtmlNesting::MaxDepth + 1;
    const QByteArray td = "<table><tr><td>";
    QTest::newRow("closed side by side") << QByteArray("<p>a</p><b>b</b>") << 0 << 1;
    QTest::newRow("tables side by side")
        << QByteArray("<table><tr><td>a</td></tr></table><TABLE></TABLE>") << 1 << 3;
    QTest::newRow("nested lists and quotes")
        << QByteArray("<ul><li><ol><li><blockquote><div>x</div></blockquote></ol></ul>") << 0 << 6;
    QTest::newRow("a table in a list in a table")
        << QByteArray("<table><tr><td><ul><li><table></table></ul></td></tr></table>") << 2 << 6;
    QTest::newRow("a closing tag too many is no nesting")
        << QByteArray("</div></div><div><div></div>") << 0 << 2;
    QTest::newRow("a closing tag closes its own kind only where one is open")
        << QByteArray("<table></div><table>") << 2 << 2;
    QTest::newRow("a closing tag closes what its element holds")
        << QByteArray("<div><table></div><table>") << 1 << 2;
    QTest::newRow("elements Qt does not know count")
        << QByteArray("<tablex><ulx><divide>") << 0 << 3;
    QTest::newRow("a tag that closes itself") << QByteArray("<div/><div />") << 0 << 0;
    QTest::newRow("paragraphs and items left open stand side by side")
        << QByteArray("<p>a<p>b<ul><li>c<li>d</ul><p><b>e<p>f") << 0 << 3;
    QTest::newRow("cells outside a table get the table Qt puts around them")
        << QByteArray("<td>a<td>b") << 1 << 3;
    // Qt's document keeps a table opened in a caption open around what
    // follows it.
    QTest::newRow("a caption counts as a table")
        << QByteArray("<td><caption><td></table>") << 3 << 5;
    QTest::newRow("tables closed in a caption are counted as open")
        << QByteArray("<td><caption>") + QByteArray("<td></table>").repeated(20) << pastTables
        << pastTables;
    QTest::newRow("tables closed straight in a table are counted as open")
        << QByteArray("<table>") + QByteArray("<td></table>").repeated(20) << pastTables
        << pastTables;
    QTest::newRow("divisions never closed, counted past the bound")
        << QByteArray("<div>").repeated(100000) << 0 << past;
    QTest::newRow("tables never closed, counted past their bound")
        << td.repeated(100000) << pastTables << 3 * HtmlNesting::MaxTableDepth + 1;
    QTest::newRow("inline elements 100,000 deep")
        << QByteArray("<span><font color=red><b>").repeated(100000) << 0 << past;
    QTest::newRow("closing tags in comments")
        << QByteArray("<table><!-- </table> -->").repeated(300) << pastTables << pastTables;
    QTest::newRow("closing tags in attribute values")
        << QByteArray("<table summary=\"</table>\"><div title='</div></table>'>").repeated(300)
        << pastTables << 2 * pastTables - 1;
    QTest::newRow("closing tags in CDATA")
        << QByteArray("<table><![CDATA[</table>]]>").repeated(300) << pastTables << pastTables;
    QTest::newRow("a CDATA section ends at its first '>' for Qt")
        << QByteArray("<![CDATA[ a > b <table> ]]>") << 1 << 1;
    QTest::newRow("a tag swallowed by the one before it")
        << QByteArray("<b <table>x</b>") << 0 << 1;
    QTest::newRow("tag names as Qt reads them")
        << QByteArray("< TABLE><t&#97;ble><\"table\"><t&#X61;ble><table>").repeated(2) << pastTables
        << pastTables;
    QTest::newRow("a named reference in a tag name is not counted")
        << QByteArray("<t&aacute;ble>") << pastTables << past;
    QTest::newRow("a paragraph a style may place two ways is not counted")
        << QByteArray("<style></style><p><b>a<p>b") << pastTables << past;
    QTest::newRow("a style sheet alone is no bar")
        << QByteArray("<style></style><p>a<p>b</p>") << 0 << 1;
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
    // The same page in UTF-16, as its byte order mark says, counts alike.
    const QString text = QString::fromUtf8(html);
    QByteArray utf16("\xff\xfe");
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QCOMPARE(HtmlNesting::Depth(utf16).all, all);
}

QTEST_MAIN(HtmlNestingTest)
#include "tst_htmlnesting.moc"
