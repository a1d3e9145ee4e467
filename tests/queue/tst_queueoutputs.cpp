/*
 * Compares the texts made from a performance queue and its songs with spelled-out expectations:
 * clipboard text, printout lines, message body, attachment text, quick copy, quick print and the
 * sorted song list. The tests call QueListOutputs and QueSongOutputs directly on values built in
 * memory. EveryKind supplies the same queue to the clipboard, printout and message tests, and each
 * of these writes out its own wording because the outputs differ in small ways. The time is passed
 * in as the word "now", which keeps the expected texts fixed.
 */
#include "queue/QueListOutputs.h"
#include "queue/QueSongOutputs.h"
#include "songs/QueItemCode.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <QTest>

using L = SongFileLayout;
using Item = QueListOutputs::Item;

namespace {
// Line break of the clipboard and message texts; the quick print text uses a bare LF instead.
const QString CRLF = QStringLiteral("\r\n");

// Puts breaks between the lines but none after the last, so a text that ends in a break needs an
// empty last entry.
QString Lines(const QStringList& lines) {
    return lines.join(CRLF);
}

// A queue of every kind, as the editor lists it and as the model stores it
// after a save, over songs: 12 "Morning Hymn" (12:3456, key G), 13 "Evening
// Song" (":3456", no key), 14 "Plain" (no number); 99 is no longer in the
// song file.
struct EveryKind {
    QueuedSongs songs;
    // The form that ClipboardText and Printout are given.
    QList<Item> listed;
    // The form that MessageBody is given; it differs from the listed form in the Bible verse row
    // alone.
    QList<Item> stored;
    EveryKind() {
        songs.Add(12,
                  {QStringLiteral("Morning Hymn"), QStringLiteral("12:3456"), QStringLiteral("G")});
        songs.Add(13, {QStringLiteral("Evening Song"), QStringLiteral(":3456"), QString()});
        songs.Add(14, {QStringLiteral("Plain"), QStringLiteral("7"), QString()});
        // Adds one row unchanged to both lists, for the items whose listed and stored forms are
        // the same.
        const auto both = [this](const QString& text, const QString& code) {
            listed.append({text, code});
            stored.append({text, code});
        };
        // A song's code is its record ID with a blank in front, so " 12" leads to song 12 above.
        both(QStringLiteral("Morning Hymn"), QStringLiteral(" 12"));
        both(QStringLiteral("Evening Song"), QStringLiteral(" 13"));
        both(QStringLiteral("Plain"), QStringLiteral(" 14"));
        // No song 99 was added, so the outputs have only the row's own text to go by and give
        // "Gone Song" without number or key.
        both(QStringLiteral("Gone Song"), QStringLiteral(" 99"));
        // Each text and path carries its kind, so an expected line such as "file5 - ..." shows
        // which kind it came from. Kinds 7 and 9 are not in this run.
        for (int kind : {1, 2, 3, 4, 5, 6, 8, 10, 11})
            both(QStringLiteral("file%1").arg(kind),
                 QueItemCode::FileCode(kind, QStringLiteral("/data/file%1").arg(kind)));
        // The listed verse has a short code, while the stored one has an asterisk before its text
        // and the verse's words in place of the code. Both must come out as "In the beginning -
        // Bible verse", so the message body has to drop the asterisk and leave the words out.
        listed.append({QStringLiteral("In the beginning"), QStringLiteral("-7 0")});
        stored.append({QStringLiteral("*In the beginning"),
                       QStringLiteral("In the beginning\r\nGod created")});
    }
};

// Kinds 1 to 6 read the same in the three outputs. Kinds 8, 10 and 11 do not, so each test spells
// those out itself.
const QStringList OtherKinds{"file1 - PPT import",
                             "file2 - PPT launch in primary display",
                             "file3 - launch in primary display",
                             "file4 - picture",
                             "file5 - launch in projector's display",
                             "file6 - PPT launch in projector's display"};
} // namespace

// QTest runs a slot once for each row of the _data slot of the same name. The fixtures are local
// to the slots, so no test depends on another having run.
class QueueOutputsTest : public QObject {
    Q_OBJECT
private slots:
    void queueNumberPrefix_data();
    void queueNumberPrefix();
    void everyKindToTheClipboard();
    void everyKindPrinted();
    void everyKindInTheMessageBody();
    void attachmentText();
    void emptyBoxes();
    void quickCopy_data();
    void quickCopy();
    void quickPrintText_data();
    void quickPrintText();
    void byNumber_data();
    void byNumber();
    void songListLinesAndHeading();
};

void QueueOutputsTest::queueNumberPrefix_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("queue"); // the queue list outputs
    QTest::addColumn<QString>("songs"); // the song outputs
    QTest::newRow("number") << "12"
                            << "12  "
                            << "12  ";
    QTest::newRow("number and CCLI number") << "12:3456"
                                            << "12  "
                                            << "12  ";
    // The one row where the two prefixes part: nothing stands before the colon, so the queue list
    // gives no prefix at all, while the song outputs still give the two blanks that follow a
    // number.
    QTest::newRow("CCLI number alone") << ":3456"
                                       << ""
                                       << "  ";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void QueueOutputsTest::queueNumberPrefix() {
    QFETCH(QString, field);
    QFETCH(QString, queue);
    QFETCH(QString, songs);
    QCOMPARE(QueListOutputs::NumberPrefix(field), queue);
    QCOMPARE(QueSongOutputs::NumberPrefix(field), songs);
}

// The clipboard has the key between number and title, "12  (G)  Morning Hymn"; the printout has it
// after the title and the message body leaves it out.
void QueueOutputsTest::everyKindToTheClipboard() {
    const EveryKind queue;
    QStringList expected{"12  (G)  Morning Hymn", "Evening Song", "7  Plain", "Gone Song"};
    // The wording of kinds 8, 10 and 11 is compared to the letter: "Video clip" and
    // "Shockwave/flash" here are "video clip" and "Shockwave/Flash" in the message body.
    expected << OtherKinds << "file8 - Video clip"
             << "file10 - sound clip"
             << "file11 - Shockwave/flash"
             << "In the beginning - Bible verse"
             << ""
             << ""
             << "Created on: now";
    QCOMPARE(QueListOutputs::ClipboardText(queue.listed, queue.songs, QStringLiteral("now")),
             Lines(expected));
}

void QueueOutputsTest::everyKindPrinted() {
    const EveryKind queue;
    const QList<QueListOutputs::PrintedLine> lines =
        QueListOutputs::Printout(queue.listed, queue.songs, QStringLiteral("Sunday 10:00"),
                                 QStringLiteral("Ann"), QStringLiteral("now"));
    QStringList items{"12  Morning Hymn  (G)", "Evening Song", "7  Plain", "Gone Song"};
    items << OtherKinds << "file8 - video clip"
          << "file10 - sound clip"
          << "file11"
          << "In the beginning - Bible verse";
    // The frame before the items is five lines: an empty one, the two heading lines at indexes 1
    // and 2, and two more empty ones.
    QStringList expected{"", "Performance queue for: Sunday 10:00", "Rozadid Leader is: Ann", "",
                         ""};
    // An empty line follows every item, so the 14 items take up indexes 5 to 32.
    for (const QString& item : items)
        expected << item << "";
    // With the empty line after the last item this makes two before the closing line, which lands
    // at index 34.
    expected << ""
             << "Printed on: now";
    QStringList texts;
    for (const auto& line : lines)
        texts << line.text;
    // QCOMPARE leaves the test on a mismatch, so the loop below runs only when the lines are the
    // expected ones and its fixed indexes fit.
    QCOMPARE(texts, expected);
    // The heading centred and underlined, "Printed on: " centred alone.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool heading = i == 1 || i == 2;
        QCOMPARE(lines[i].underlined, heading);
        QCOMPARE(lines[i].centred, heading || i == lines.size() - 1);
    }
}

// The message body has one line per item with no empty lines between them, no keys, and "audio
// clip" where the other two outputs say "sound clip".
void QueueOutputsTest::everyKindInTheMessageBody() {
    const EveryKind queue;
    QStringList expected{"Performance queue list for: Sunday 10:00",
                         "",
                         "Rozadid leader is: Ann",
                         "",
                         "12  Morning Hymn",
                         "Evening Song",
                         "7  Plain",
                         "Gone Song"};
    expected << OtherKinds << "file8 - video clip"
             << "file10 - audio clip"
             << "file11 - Shockwave/Flash"
             << "In the beginning - Bible verse"
             << ""
             << "Sent on: now";
    QCOMPARE(QueListOutputs::MessageBody(queue.stored, queue.songs, QStringLiteral("Sunday 10:00"),
                                         QStringLiteral("Ann"), QStringLiteral("now")),
             Lines(expected));
}

// AttachmentText is given no queue, so its text has the heading, leader and time but no items; a
// line with a single dot comes first.
void QueueOutputsTest::attachmentText() {
    QCOMPARE(QueListOutputs::AttachmentText(QStringLiteral("Sunday"), QStringLiteral("Ann"),
                                            QStringLiteral("now")),
             Lines({".", "Performance queue list for: Sunday", "", "Rozadid leader is: Ann", "",
                    "Sent on: now"}));
}

// With no items, date or leader the headings still appear, each label keeping its trailing blank.
// The frame lines do not depend on the queue, so indexes 1 and 2 exist here too.
void QueueOutputsTest::emptyBoxes() {
    const QList<QueListOutputs::PrintedLine> lines =
        QueListOutputs::Printout({}, QueuedSongs(), QString(), QString(), QStringLiteral("now"));
    QCOMPARE(lines[1].text, QStringLiteral("Performance queue for: "));
    QCOMPARE(lines[2].text, QStringLiteral("Rozadid Leader is: "));
    QVERIFY(QueListOutputs::MessageBody({}, QueuedSongs(), QString(), QString(), QString())
                .startsWith(QStringLiteral("Performance queue list for: \r\n\r\nRozadid leader "
                                           "is: \r\n\r\n")));
}

void QueueOutputsTest::quickCopy_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("publisher");
    QTest::addColumn<QString>("licence");
    QTest::addColumn<QString>("first");  // the first line
    QTest::addColumn<QString>("footer"); // the lines after the parts
    QTest::newRow("number, key, author; year and publisher; licence")
        << "12"
        << "1999"
        << "Pub"
        << "4321"
        << "12  Title  (G)  By: Author"
        << "Copyright 1999  Pub\r\nCCLI License: 4321\r\n";
    QTest::newRow("number beginning with the colon: two blanks first") << ":99"
                                                                       << ""
                                                                       << ""
                                                                       << ""
                                                                       << "  Title  (G)  By: Author"
                                                                       << "";
    QTest::newRow("only a year: two trailing blanks") << ""
                                                      << "1999"
                                                      << ""
                                                      << "none"
                                                      << "Title  (G)  By: Author"
                                                      << "Copyright 1999  \r\n";
    QTest::newRow("licence 0: none") << ""
                                     << ""
                                     << "Pub"
                                     << "0"
                                     << "Title  (G)  By: Author"
                                     << "Copyright   Pub\r\n";
    QTest::newRow("licence NONE: none") << ""
                                        << ""
                                        << ""
                                        << "NONE"
                                        << "Title  (G)  By: Author"
                                        << "";
}

void QueueOutputsTest::quickCopy() {
    QFETCH(QString, number);
    QFETCH(QString, year);
    QFETCH(QString, publisher);
    QFETCH(QString, licence);
    QFETCH(QString, first);
    QFETCH(QString, footer);
    SongRecord song;
    song.SetField(L::Title, QStringLiteral("Title"));
    song.SetField(L::Key, QStringLiteral("G"));
    song.SetField(L::Author, QStringLiteral("Author"));
    song.SetField(L::SongNumber, number);
    song.SetField(L::Copyright, year);
    song.SetField(L::Publisher, publisher);
    // The line holding only "/" is a marker and must be missing from the copied verse, with no
    // empty line left in its place.
    song.SetField(L::Verse(1), QStringLiteral("one\r\n/\r\nafter break"));
    // Verse 2 stays unset: the copy has to skip it and still call this one "Verse 3", not number
    // the parts anew.
    song.SetField(L::Verse(3), QStringLiteral("three"));
    song.SetField(L::Chorus(1), QStringLiteral("chorus"));
    song.SetField(L::Bridge(2), QStringLiteral("bridge"));
    // Each part is its name, its text and an empty line, the last part included, so the footer
    // follows directly.
    const QString parts =
        QStringLiteral("Verse 1\r\none\r\nafter break\r\n\r\nVerse 3\r\nthree\r\n"
                       "\r\nChorus 1\r\nchorus\r\n\r\nBridge 2\r\nbridge\r\n\r\n");
    QCOMPARE(QueSongOutputs::QuickCopyText(song, licence), first + CRLF + CRLF + parts + footer);
}

void QueueOutputsTest::quickPrintText_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("printed");
    QTest::newRow("one line: nothing") << "12  Title"
                                       << "";
    QTest::newRow("empty: nothing") << ""
                                    << "";
    // Of the ten lines the four that hold only "/", "<", ">" or a backslash go, and six remain,
    // the empty one among them.
    QTest::newRow("lines joined by LF, markers out")
        << "12  Title\r\n\r\nVerse 1\r\nline\r\n/\r\nline 2\r\n<\r\n>\r\n\\\r\nend"
        << "12  Title\n\nVerse 1\nline\nline 2\nend";
    QTest::newRow("a marker with more on its line stays") << "a\r\n/ b"
                                                          << "a\n/ b";
}

void QueueOutputsTest::quickPrintText() {
    QFETCH(QString, view);
    QFETCH(QString, printed);
    QCOMPARE(QueSongOutputs::QuickPrintText(view), printed);
}

// The result lists positions in the given list, not the numbers themselves.
void QueueOutputsTest::byNumber_data() {
    QTest::addColumn<QStringList>("numbers"); // in alphabetical order of the titles
    QTest::addColumn<QList<int>>("order");
    // The numbers count as 10, 2, 0 and 2. Position 2 comes first, then the equal positions 1 and
    // 3 in their given order, then 0.
    QTest::newRow("10, 2, none, 2: none first, equal numbers in title order")
        << QStringList{"10", "2", "", "2"} << QList<int>{2, 1, 3, 0};
    // These count as 0, 3, -1 and 2, so the negative number comes before the one that is no
    // number.
    QTest::newRow("not a number counts as 0, leading numbers count")
        << QStringList{"x", "3b", "-1", " 2"} << QList<int>{2, 0, 3, 1};
    // 2.6 and 3 both become 3 and keep their given order after 2.4, which becomes 2. Cutting off
    // the decimals would give 2, 3, 2 and the order 0, 2, 1.
    QTest::newRow("rounded to whole numbers")
        << QStringList{"2.6", "3", "2.4"} << QList<int>{2, 0, 1};
    QTest::newRow("none") << QStringList{} << QList<int>{};
}

void QueueOutputsTest::byNumber() {
    QFETCH(QStringList, numbers);
    QFETCH(QList<int>, order);
    QCOMPARE(QueSongOutputs::ByNumber(numbers), order);
}

void QueueOutputsTest::songListLinesAndHeading() {
    QCOMPARE(QueSongOutputs::SongListLine(QStringLiteral("12:345"), QStringLiteral("Title"),
                                          QStringLiteral("G")),
             QStringLiteral("12  Title  (G)"));
    // A field with only a CCLI number leaves no blanks in front of the title here, the title loses
    // its outer blanks, and no key means no parentheses.
    QCOMPARE(
        QueSongOutputs::SongListLine(QStringLiteral(":345"), QStringLiteral(" Title "), QString()),
        QStringLiteral("Title"));
    // The date has the month first, so 5 March 2004 is 03-05-2004. The category is trimmed at its
    // ends only, and the song file is shown without folder and extension.
    QCOMPARE(QueSongOutputs::SongListHeading(QDate(2004, 3, 5), QStringLiteral("  Hymns : Easter "),
                                             QStringLiteral("/data/My songs.mdb")),
             (QStringList{"Canticorama song list. Printed on: 03-05-2004",
                          "Category: Hymns : Easter  Song file: My songs", "", ""}));
}

// Runs without an application object, which is enough for work on texts alone.
QTEST_APPLESS_MAIN(QueueOutputsTest)
#include "tst_queueoutputs.moc"
