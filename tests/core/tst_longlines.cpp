#include "core/LongLines.h"

#include <QTest>

// Lines cut for showing: only lines past the length change, every line end
// stays where it was, and no character is cut in half.
class LongLinesTest : public QObject {
    Q_OBJECT
private slots:
    void cutLongLines_data();
    void cutLongLines();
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

QTEST_GUILESS_MAIN(LongLinesTest)
#include "tst_longlines.moc"
