/*
 * Checks how a list of print components is turned into stored text and back, how a default list is
 * drawn from a song, and how a list and a song are rendered as printed lines. Each test is a pair:
 * the slot ending in _data fills a table, and QTest runs the slot of the same base name once per
 * row, which fetches the columns by name. The column names and types in a pair must therefore
 * agree. Songs are built in memory for each row, so rows do not depend on one another.
 */
#include "queue/PrintFormat.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <QTest>

using Components = PrintFormat::Components;
using L = SongFileLayout;
// QTest holds table values by meta type, so the list type must be declared before a column of it
// is added or fetched.
Q_DECLARE_METATYPE(PrintFormat::Components)

namespace {
const QString CRLF = QStringLiteral("\r\n");

// The flags stand in stored order, label first and text second. Both default to on, so C("Verse
// 1") expects the label and the full text.
PrintFormat::Component C(const char* label, bool labelOn = true, bool fullText = true) {
    return {QString::fromLatin1(label), labelOn, fullText};
}

// A song with text in the parts named: "v1", "c2", "b5" ...
SongRecord SongWith(const QStringList& parts, const QString& text = QStringLiteral("x")) {
    SongRecord song;
    for (const QString& p : parts) {
        const int n = p.mid(1).toInt();
        // The digits after the letter are the part number: "v12" sets L::Verse(12). A first letter
        // other than v or c falls through to a bridge, and p[0] requires a name that is not empty.
        const int field = p[0] == QLatin1Char('v')   ? L::Verse(n)
                          : p[0] == QLatin1Char('c') ? L::Chorus(n)
                                                     : L::Bridge(n);
        song.SetField(field, text);
    }
    return song;
}
} // namespace

class PrintFormatTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void reading_data();
    void reading();
    void defaultFormat_data();
    void defaultFormat();
    void componentText_data();
    void componentText();
    void rendering_data();
    void rendering();
};

void PrintFormatTest::roundTrip_data() {
    QTest::addColumn<Components>("components");
    QTest::addColumn<QString>("stored");
    // An empty list is written as a single space, which reads back as no components because it is
    // shorter than two characters.
    QTest::newRow("empty list is a blank") << Components{} << QStringLiteral(" ");
    QTest::newRow("one") << Components{C("Verse 1")}
                         << QStringLiteral("Verse 1\r\nTrue\r\nTrue\r\n");
    // Chorus 1 occurs twice with different flags, so the list must be neither merged nor sorted.
    // Its second entry, label on and text off, becomes the lines "Chorus 1", "True", "False".
    QTest::newRow("repeated components, flags mixed")
        << Components{C("Verse 1"), C("Chorus 1"), C("Verse 2", false, true),
                      C("Chorus 1", true, false), C("Bridge 5", false, false)}
        << QStringLiteral("Verse 1\r\nTrue\r\nTrue\r\nChorus 1\r\nTrue\r\nTrue\r\n"
                          "Verse 2\r\nFalse\r\nTrue\r\nChorus 1\r\nTrue\r\nFalse\r\n"
                          "Bridge 5\r\nFalse\r\nFalse\r\n");
    QTest::newRow("a label naming no part is kept")
        << Components{C("Verse 13", true, false)}
        << QStringLiteral("Verse 13\r\nTrue\r\nFalse\r\n");
}

void PrintFormatTest::roundTrip() {
    QFETCH(Components, components);
    QFETCH(QString, stored);
    QCOMPARE(PrintFormat::Write(components), stored);
    QCOMPARE(PrintFormat::Read(stored), components);
}

void PrintFormatTest::reading_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Components>("components");
    QTest::newRow("missing or empty: none") << QString() << Components{};
    QTest::newRow("one character: none") << QStringLiteral("V") << Components{};
    // Flags are compared exactly, so a different letter case or the trailing space in "True "
    // leaves the flag clear.
    QTest::newRow("only exactly True ticks: true, False, TRUE, blank")
        << QStringLiteral("Verse 1\r\ntrue\r\nFalse\r\nVerse 2\r\nTRUE\r\nTrue \r\n")
        << Components{C("Verse 1", false, false), C("Verse 2", false, false)};
    // The second group ends after its first flag: the label flag is taken as on and the absent
    // text flag as off.
    QTest::newRow("truncated last group: missing flags clear")
        << QStringLiteral("Verse 1\r\nTrue\r\nTrue\r\nChorus 1\r\nTrue")
        << Components{C("Verse 1"), C("Chorus 1", true, false)};
    QTest::newRow("truncated after the label line end")
        << QStringLiteral("Verse 1\r\nTrue\r\nTrue\r\nChorus 1\r\n")
        << Components{C("Verse 1"), C("Chorus 1", false, false)};
    QTest::newRow("no final line end still reads whole")
        << QStringLiteral("Verse 1\r\nTrue\r\nTrue") << Components{C("Verse 1")};
    // A label counts only once its line is ended, whereas the last flag in the row above counts
    // without a line end.
    QTest::newRow("a label without line end is no component")
        << QStringLiteral("Verse 1") << Components{};
    QTest::newRow("one line end: an empty component's label")
        << QStringLiteral("Verse 1\r\n") << Components{C("Verse 1", false, false)};
    // The last CR LF ends an empty label line, which is enough to start a component with an empty
    // label and clear flags.
    QTest::newRow("a trailing empty group begun")
        << QStringLiteral("Verse 1\r\nTrue\r\nTrue\r\n\r\n")
        << Components{C("Verse 1"), C("", false, false)};
}

void PrintFormatTest::reading() {
    QFETCH(QString, stored);
    QFETCH(Components, components);
    QCOMPARE(PrintFormat::Read(stored), components);
    // HasSaved looks at length alone. "Verse 1" has seven characters, so it counts as saved
    // although Read finds no component in it.
    QCOMPARE(PrintFormat::HasSaved(stored), stored.size() >= 2);
}

void PrintFormatTest::defaultFormat_data() {
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("verses 1 to 3 and chorus 1")
        << QStringList{"v1", "v2", "v3", "c1"}
        << QStringList{"Verse 1", "Verse 2", "Verse 3", "Chorus 1"};
    // The order the parts were set in plays no role. Verse 2 precedes Verse 12, so numbers are
    // ordered by value; compared as text, "12" would come first.
    QTest::newRow("verses, then choruses, then bridges, gaps kept")
        << QStringList{"b1", "c3", "v12", "v2", "c1", "b5"}
        << QStringList{"Verse 2", "Verse 12", "Chorus 1", "Chorus 3", "Bridge 1", "Bridge 5"};
    QTest::newRow("no part text: empty") << QStringList{} << QStringList{};
}

void PrintFormatTest::defaultFormat() {
    QFETCH(QStringList, parts);
    QFETCH(QStringList, labels);
    SongRecord song = SongWith(parts);
    // The song information value and the number are never components.
    song.SetField(L::ShowInfoOn, QStringLiteral("All"));
    // Both fields are set in every row, including the one without part text, where the list must
    // still come out empty.
    song.SetField(L::SongNumber, QStringLiteral("12"));
    Components expected;
    for (const QString& label : labels)
        expected.append({label, true, true});
    QCOMPARE(PrintFormat::Default(song), expected);
}

void PrintFormatTest::componentText_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("field");
    QTest::newRow("Verse 1") << "Verse 1" << L::Verse(1);
    // The highest verse accepted is 12 and the highest chorus 5; the rows for Verse 13 and Chorus
    // 6 test the first number past each limit.
    QTest::newRow("Verse 12") << "Verse 12" << L::Verse(12);
    QTest::newRow("Chorus 5") << "Chorus 5" << L::Chorus(5);
    QTest::newRow("Bridge 1") << "Bridge 1" << L::Bridge(1);
    QTest::newRow("letter case does not matter") << "chorus 2" << L::Chorus(2);
    QTest::newRow("Verse 13 is the song information, no part") << "Verse 13" << -1;
    QTest::newRow("Verse 14 is the number, no part") << "Verse 14" << -1;
    QTest::newRow("Verse 0") << "Verse 0" << -1;
    QTest::newRow("Chorus 6") << "Chorus 6" << -1;
    // A plain conversion would turn "01" into 1, so this row requires the label to be spelled
    // exactly, apart from letter case.
    QTest::newRow("Verse 01") << "Verse 01" << -1;
    QTest::newRow("field name") << "Stanza 1" << -1;
    QTest::newRow("empty") << "" << -1;
}

void PrintFormatTest::componentText() {
    QFETCH(QString, label);
    QFETCH(int, field);
    QCOMPARE(PrintFormat::FieldOfLabel(label), field);
    SongRecord song;
    // Every field holds its own index as text, so the result shows which field was read. For a
    // refused label the empty result cannot come from a field that happened to be empty.
    for (int f = 0; f < L::FieldCount; ++f)
        song.SetField(f, QStringLiteral("field %1").arg(f));
    QCOMPARE(PrintFormat::ComponentText(song, label),
             field < 0 ? QString() : QStringLiteral("field %1").arg(field));
}

void PrintFormatTest::rendering_data() {
    QTest::addColumn<Components>("components");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QStringList>("lines"); // each ended by CR LF
    const Components example{C("Verse 1"), C("Chorus 1", false, true)};
    // Every printed line is followed by as many line ends as the spacing, and each component
    // closes with that many more. Here the label, two verse lines and one closing blank make four,
    // then the chorus and its blank make six; double and triple spacing give 12 and 18.
    QTest::newRow("the example, single spaced")
        << example << 1 << QStringList{"Verse 1", "one", "two", "", "chorus", ""};
    QTest::newRow("the example, double spaced")
        << example << 2
        << QStringList{"Verse 1", "", "one", "", "two", "", "", "", "chorus", "", "", ""};
    QTest::newRow("the example, triple spaced")
        << example << 3 << QStringList{"Verse 1", "", "", "one",    "", "", "two", "", "",
                                       "",        "", "", "chorus", "", "", "",    "", ""};
    // With nothing to print, only the closing spacing is left: two line ends at spacing 2.
    QTest::newRow("both flags off: spacing alone")
        << Components{C("Verse 1", false, false)} << 2 << QStringList{"", ""};
    QTest::newRow("label alone: its line and twice the spacing")
        << Components{C("Verse 1", true, false)} << 1 << QStringList{"Verse 1", ""};
    // The text flag is on, but the label names no part, so the "First" held in the song
    // information field must not be printed.
    QTest::newRow("Verse 13 renders its label alone")
        << Components{C("Verse 13")} << 1 << QStringList{"Verse 13", ""};
    QTest::newRow("an empty part renders its label alone")
        << Components{C("Bridge 3")} << 1 << QStringList{"Bridge 3", ""};
    // The lines "/" and "<" in Verse 2 vanish whole and leave no blank line behind.
    QTest::newRow("marker lines dropped, the others in order")
        << Components{C("Verse 2", false, true)} << 1 << QStringList{"a", "b", "c", ""};
    QTest::newRow("a repeated component renders each time")
        << Components{C("Chorus 1", false, true), C("Chorus 1", true, false)} << 1
        << QStringList{"chorus", "", "Chorus 1", ""};
    QTest::newRow("no components: nothing") << Components{} << 1 << QStringList{};
}

void PrintFormatTest::rendering() {
    QFETCH(Components, components);
    QFETCH(int, spacing);
    QFETCH(QStringList, lines);
    SongRecord song;
    // The rows rely on these texts: two lines for Verse 1, markers in Verse 2, and nothing in
    // Bridge 3.
    song.SetField(L::Verse(1), QStringLiteral("one\r\ntwo"));
    song.SetField(L::Verse(2), QStringLiteral("a\r\n/\r\nb\r\n<\r\nc"));
    song.SetField(L::Chorus(1), QStringLiteral("chorus"));
    // Field 18 would answer "Stanza 13".
    song.SetField(L::ShowInfoOn, QStringLiteral("First"));
    QString expected;
    // A CR LF follows every line, the last included, so an empty list expects an empty string.
    for (const QString& line : lines)
        expected += line + CRLF;
    QCOMPARE(PrintFormat::Render(components, song, spacing), expected);
}

// These tests need no application object, so the generated main creates none.
QTEST_APPLESS_MAIN(PrintFormatTest)
#include "tst_printformat.moc"
