#include "platform/LongLines.h"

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
    void middleCut_data();
    void middleCut();
    void oneLine_data();
    void oneLine();
    void shownLines_data();
    void shownLines();
    void lineCount_data();
    void lineCount();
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

// A text in a one-line place: cut as CutLine cuts it, then neither a line
// end nor a direction override of the text changes what the place shows.
// Paths cut in the middle: the start and the file's name at the end stay.
void LongLinesTest::middleCut_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString cut = QString(QChar(0x2026));
    const QString clef = QString::fromUtf8("\U0001D11E"); // two UTF-16 units
    QTest::newRow("at the length") << "abcde"
                                   << "abcde";
    QTest::newRow("one past the length") << "abcdef"
                                         << "ab" + cut + "ef";
    QTest::newRow("far past the length, the end kept")
        << "/" + QString(100000, QLatin1Char('d')) + "/x.sh"
        << "/d" + cut + "sh";
    QTest::newRow("a pair at the head's cut dropped whole") << "a" + clef + "123456"
                                                            << "a" + cut + "56";
    QTest::newRow("a pair at the tail's cut dropped whole") << "123456" + clef + "z"
                                                            << "12" + cut + "z";
}

void LongLinesTest::middleCut() {
    QFETCH(QString, text);
    QTEST(MiddleCut(text, 5), "shown");
}

void LongLinesTest::oneLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("shown");
    const QString cut = QString(QChar(0x2026));
    QTest::newRow("plain text as it is")
        << QStringLiteral("Abide with Me") << 20 << QStringLiteral("Abide with Me");
    QTest::newRow("markup stays characters")
        << QStringLiteral("<b>bold</b>") << 20 << QStringLiteral("<b>bold</b>");
    QTest::newRow("line ends and tabs as pictures")
        << QStringLiteral("a\r\nb\tc\x01\x7F") << 20
        << QStringLiteral("a\u240D\u240Ab\u2409c\u2401\u2421");
    QTest::newRow("C1 controls and separators visible")
        << QStringLiteral("a\u0085b\u2028c") << 20 << QStringLiteral("a\uFFFDb\u2424c");
    QTest::newRow("overrides, isolates and marks dropped")
        << QStringLiteral("a\u202Eb\u202Ac\u2066d\u2069e\u200Ef\u200Fg\u061Ch") << 20
        << QStringLiteral("abcdefgh");
    QTest::newRow("cut first, marks after")
        << QStringLiteral("\u202E\nabcdef") << 4 << QStringLiteral("\u240Aab") + cut;
    QTest::newRow("200,000 characters of markup and controls to the box length")
        << QStringLiteral("<b>\u202E\n").repeated(40000) << int(BoxLineLength)
        << QStringLiteral("<b>\u240A").repeated(int(BoxLineLength) / 5) + cut;
}

void LongLinesTest::oneLine() {
    QFETCH(QString, text);
    QFETCH(int, max);
    QTEST(OneLine(text, max), "shown");
    QCOMPARE(OneLines({text, text}, max), QStringList(2, OneLine(text, max)));
}

// A text of several lines: its lines kept as lines, at most so many, each
// cut, with the controls inside them shown as in a one-line place.
void LongLinesTest::shownLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString cut = QString(QChar(0x2026));
    QTest::newRow("short text as it is")
        << QStringLiteral("File\n/a/b") << QStringLiteral("File\n/a/b");
    QTest::newRow("CR LF, CR and LF kept")
        << QStringLiteral("ab\r\ncd\ref") << QStringLiteral("ab\r\ncd\ref");
    QTest::newRow("paragraph separator kept")
        << QStringLiteral("ab\u2029cd") << QStringLiteral("ab\u2029cd");
    QTest::newRow("long lines cut") << QStringLiteral("abcdef\nxy") << "abcd" + cut + "\nxy";
    QTest::newRow("lines past the count left out")
        << QStringLiteral("a\nb\nc\nd\ne") << "a\nb\nc\n" + cut;
    QTest::newRow("a last line end alone is no line")
        << QStringLiteral("a\nb\nc\n") << QStringLiteral("a\nb\nc\n");
    QTest::newRow("controls in a line shown, overrides dropped")
        << QStringLiteral("a\t\u202Eb\nd") << QStringLiteral("a\u2409b\nd");
    QTest::newRow("a megabyte line cut")
        << QString(1 << 20, QLatin1Char('x')) + QStringLiteral("\nend")
        << QStringLiteral("xxxx") + cut + QStringLiteral("\nend");
}

void LongLinesTest::shownLines() {
    QFETCH(QString, text);
    QTEST(ShownLines(text, 4, 3), "shown");
}

// A text of many lines as a box shows it: at most so many lines, counted as
// the projector counts them, at the bound, just past it and far past it.
void LongLinesTest::lineCount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<bool>("more");
    QTest::addColumn<QString>("shown");
    const QString cut = QString(QChar(0x2026));
    const auto lines = [](qsizetype n, const QString& end) {
        return QStringLiteral("la").append(end).repeated(n).chopped(end.size());
    };
    QTest::newRow("empty") << QString() << 3 << false << QString();
    QTest::newRow("one line, none allowed") << "a" << 0 << true << cut;
    QTest::newRow("at the bound") << lines(3, "\r\n") << 3 << false << lines(3, "\r\n");
    QTest::newRow("one past the bound")
        << lines(4, "\r\n") << 3 << true << lines(3, "\r\n") + "\r\n" + cut;
    QTest::newRow("a last line end is a last, empty line")
        << lines(3, "\r\n") + "\r\n"
        << 3 << true << lines(3, "\r\n") + "\r\n" + cut;
    QTest::newRow("bare CR and LF each end a line")
        << "a\rb\nc\n\rd" << 3 << true << "a\rb\nc\n" + cut;
    QTest::newRow("separators end a line as a box breaks there")
        << "a\u2029b\u2028c" << 2 << true << "a\u2029b\u2028" + cut;
    QTest::newRow("long lines of those shown still cut")
        << "abcdef\nb\nc" << 2 << true << "abcd" + cut + "\nb\n" + cut;
    QTest::newRow("the shown count at the bound")
        << lines(ShownLineCount, "\n") << int(ShownLineCount) << false
        << lines(ShownLineCount, "\n");
    QTest::newRow("a million lines to the shown count")
        << lines(1000000, "\r\n") << int(ShownLineCount) << true
        << lines(ShownLineCount, "\r\n") + "\r\n" + cut;
}

void LongLinesTest::lineCount() {
    QFETCH(QString, text);
    QFETCH(int, maxLines);
    QTEST(MoreLinesThan(text, maxLines), "more");
    QTEST(CutLongLines(text, 4, maxLines), "shown");
    // A box typed in takes the lines plainly: what it shows ends where the
    // mark of the cut would stand.
    QFETCH(bool, more);
    const QString first = FirstLines(text, maxLines);
    QVERIFY(text.startsWith(first));
    QCOMPARE(MoreLinesThan(first, maxLines), false);
    if (more && maxLines > 0)
        QCOMPARE(MoreLinesThan(first, maxLines - 1), true);
    if (!more)
        QCOMPARE(first, text);
}

QTEST_GUILESS_MAIN(LongLinesTest)
#include "tst_longlines.moc"
