/*
 * Feeds texts of awkward size through ShownText::Of and checks what an operator would then see. A
 * table row gives the text, the number of blocks the box must hold and pieces of the notice that
 * must be told; an empty list means the text has to come through uncut. The test reads the notice
 * first, then shows the result in a real QPlainTextEdit and measures its blocks.
 */
#include "platform/ShownText.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

// The door every text from a file or a user takes into a box: it cuts by
// count of lines, by length of line and by length in all, says what it cut
// in words, and leaves the text it was given as it was.
class ShownTextTest : public QObject {
    Q_OBJECT
private slots:
    void cutByCountAndLength_data();
    void cutByCountAndLength();
};

namespace {
QString Lines(qsizetype count) {
    // The last CR LF is chopped so that count lines make count blocks, without an empty one at the
    // end. Four characters a line less two gives 4 * 4,000,000 - 2 = 15,999,998, the figure a row
    // below expects.
    return QStringLiteral("la\r\n").repeated(count).chopped(2);
}
} // namespace

void ShownTextTest::cutByCountAndLength_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QStringList>("told");
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("short") << QStringLiteral("a\r\nb") << 2 << QStringList();
    QTest::newRow("the shown count of lines")
        << Lines(ShownLineCount) << int(ShownLineCount) << QStringList();
    QTest::newRow("a line past the count")
        << Lines(ShownLineCount + 1) << int(ShownLineCount) + 1
        << QStringList{"The text has more than 10,000 lines; this window shows the first 10,000."};
    // Both limits bite here: the first 1,048,576 characters still hold 262,144 lines of four, far
    // more than 10,000, so the notice has to name both cuts.
    QTest::newRow("a part of 4,000,000 lines")
        << Lines(4000000) << int(ShownLineCount) + 1
        << QStringList{"The text has 15,999,998 characters; this window shows at most the first "
                       "1,048,576.",
                       "more than 10,000 lines"};
    QTest::newRow("a field of 16 MB on one line")
        << QString(16 * 1024 * 1024, QLatin1Char('x')) << 2
        << QStringList{"The text has 16,777,216 characters",
                       "lines of more than 1,000 characters; this window shows the first 1,000 of "
                       "each."};
    QTest::newRow("a line of 1,000,000 characters")
        << QStringLiteral("Title\r\n") + QString(1000000, QLatin1Char('x')) << 2
        << QStringList{"lines of more than 1,000 characters"};
}

void ShownTextTest::cutByCountAndLength() {
    QFETCH(QString, text);
    QFETCH(int, blocks);
    QFETCH(QStringList, told);
    const QString given = text;
    const ShownText shown =
        ShownText::Of(text, QStringLiteral("The text"), QStringLiteral("The file"));
    QCOMPARE(text, given);
    QCOMPARE(shown.Cut(), !told.isEmpty());
    // The pieces are looked for inside the notice, so a row may quote only the part it is about; a
    // failure prints the whole notice.
    for (const QString& words : told)
        QVERIFY2(shown.Words().contains(words), qPrintable(shown.Words()));
    if (!told.isEmpty())
        QVERIFY(shown.Words().endsWith(QStringLiteral("The file keeps the whole text.")));
    QVERIFY(shown.Text().size() <= 11 * 1024 * 1024);
    QPlainTextEdit box;
    shown.ShowIn(box);
    QCOMPARE(box.document()->blockCount(), blocks);
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        QVERIFY(block.text().size() <= BoxLineLength + 1);
    // The box gives its lines back joined by a bare LF, so the CR LF pairs are folded in a copy
    // before comparing.
    if (told.isEmpty())
        QCOMPARE(box.toPlainText(), QString(text).replace(QStringLiteral("\r\n"), "\n"));
}

QTEST_MAIN(ShownTextTest)
#include "tst_showntext.moc"
