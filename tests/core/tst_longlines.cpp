#include "core/LongLines.h"

#include <QTest>

// Lines cut for showing: only lines past the length change, every line end
// stays where it was, and no character is cut in half.
class LongLinesTest : public QObject {
    Q_OBJECT
private slots:
    void cutLongLines_data();
    void cutLongLines();
    void cutLine_data();
    void cutLine();
};

void LongLinesTest::cutLongLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString cut = QString(QChar(0x2026));
    QTest::newRow("short lines as they are") << "abc\r\nde\n\rfgh"
                                             << "abc\r\nde\n\rfgh";
    QTest::newRow("each long line cut") << "abcdef\r\nxy\r\nuvwxyz"
                                        << "abcd" + cut + "\r\nxy\r\nuvwx" + cut;
    QTest::newRow("paragraph separator ends a line")
        << "abcdef" + QString(QChar::ParagraphSeparator) + "ghijkl"
        << "abcd" + cut + QString(QChar::ParagraphSeparator) + "ghij" + cut;
    // U+1D11E, a G clef, is two UTF-16 units; the cut falls between them.
    QTest::newRow("no half character")
        << QString::fromUtf8("abc\U0001D11Edef") << QStringLiteral("abc") + cut;
    QTest::newRow("control characters are characters") << "\x01\x02\x03\x04\x05"
                                                       << "\x01\x02\x03\x04" + cut;
}

void LongLinesTest::cutLongLines() {
    QFETCH(QString, text);
    QTEST(CutLongLines(text, 4), "shown");
}

// One-line texts (titles, names, list rows, captions) cut for showing: only
// past the length, after whole characters, whatever the characters are.
void LongLinesTest::cutLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("shown");
    const QString cut = QString(QChar(0x2026));
    const QString clef = QString::fromUtf8("\U0001D11E"); // two UTF-16 units
    const QString title = QStringLiteral("Abide with Me");
    QTest::newRow("empty") << QString() << 4 << QString();
    QTest::newRow("one short of the length") << "abc" << 4 << "abc";
    QTest::newRow("at the length") << "abcd" << 4 << "abcd";
    QTest::newRow("one past the length") << "abcde" << 4 << "abcd" + cut;
    QTest::newRow("the cut between a surrogate pair") << "abc" + clef << 4 << "abc" + cut;
    QTest::newRow("a pair at the length kept whole") << "ab" + clef << 4 << "ab" + clef;
    QTest::newRow("a pair just before the cut kept")
        << "ab" + clef + "cd" << 4 << "ab" + clef + cut;
    QTest::newRow("control characters, overrides and line ends counted")
        << QStringLiteral("\x01\u202E\uFEFF\r\nz") << 4
        << QStringLiteral("\x01\u202E\uFEFF\r") + cut;
    QTest::newRow("a title within the box length") << title << int(BoxLineLength) << title;
    QTest::newRow("200,000 characters to the box length")
        << QString(200000, QLatin1Char('x')) << int(BoxLineLength)
        << QString(BoxLineLength, QLatin1Char('x')) + cut;
}

void LongLinesTest::cutLine() {
    QFETCH(QString, text);
    QFETCH(int, max);
    QTEST(CutLine(text, max), "shown");
    // Each text of a list is cut alike.
    QCOMPARE(CutLines({text, text}, max), QStringList(2, CutLine(text, max)));
}

QTEST_GUILESS_MAIN(LongLinesTest)
#include "tst_longlines.moc"
