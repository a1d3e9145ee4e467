#include "songs/CCLIFileReader.h"
#include "songs/SongFileLayout.h"
#include "tests/songs/SongFields.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using Fields = SongFields;

namespace {
using L = SongFileLayout;

// Lets the samples be written with plain "\n". Each one becomes CR LF, so a sample that already
// holds "\r\n" must not go through here: it would end up with two CRs. The text also ends at the
// first NUL.
QByteArray Crlf(const char* lines) {
    return QByteArray(lines).replace("\n", "\r\n");
}
} // namespace

class CCLIImportTest : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void leftOutIsBounded();
    void copyrightSign_data();
    void copyrightSign();
    void trailer_data();
    void trailer();
    void verdict_data();
    void verdict();
    void writersCut_data();
    void writersCut();
    void copyright_data();
    void copyright();
    void readFile();
};

// Each row gives a file, every field it should set, and the headings that should be reported as
// left out. An expected empty text differs from an absent entry: {L::Author, ""} means that the
// reader set the author to nothing, while a missing entry means that it never touched the field.
void CCLIImportTest::reading_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QStringList>("leftOut");

    QTest::newRow("worked example")
        << Crlf("Title\nAuthor\n\nVerse 1\nline one\nline two\n\nChorus 1\nsing\n\n"
                "CCLI Song # 321\n\xC2\xA9 1998 Some Music\nFor use solely with the SongSelect "
                "Terms\n")
        << Fields{{L::Title, "Title"},
                  {L::Author, "Author"},
                  {L::Verse(1), "line one\r\nline two"},
                  {L::Chorus(1), "sing"},
                  {L::SongNumber, ":321"},
                  {L::Copyright, "1998"},
                  {L::Publisher, "Some Music"}}
        << QStringList{};
    // Commas stay in their line: the reader takes lines, not items.
    QTest::newRow("commas in lyrics, title and authors")
        << Crlf("Holy, holy, holy\nA, B\n\nVerse 1\nHoly, holy, holy\n")
        << Fields{{L::Title, "Holy, holy, holy"},
                  {L::Author, "A, B"},
                  {L::Verse(1), "Holy, holy, holy"}}
        << QStringList{};
    // Verse 13, Chorus 6 and Verse 0 have no field to go to. Miscellaneous blocks fill the five
    // bridges in turn, so the sixth is left out too. The reader skips just the block concerned and
    // carries on after it.
    QTest::newRow("out-of-range parts and a sixth Miscellaneous left out, and named")
        << Crlf("T\nA\n\nVerse 13\nx\n\nChorus 6\ny\n\nVerse 0\nz\n\n"
                "Miscellaneous 1\nm1\n\nMiscellaneous 2\nm2\n\nMiscellaneous 3\nm3\n\n"
                "Miscellaneous 4\nm4\n\nMiscellaneous 5\nm5\n\nMiscellaneous 6\nm6\n")
        << Fields{{L::Title, "T"},      {L::Author, "A"},     {L::Bridge(1), "m1"},
                  {L::Bridge(2), "m2"}, {L::Bridge(3), "m3"}, {L::Bridge(4), "m4"},
                  {L::Bridge(5), "m5"}}
        << QStringList{"Verse 13", "Chorus 6", "Verse 0", "Miscellaneous 6"};
    // A remark in brackets at the head of a block is dropped, even with a blank line on either
    // side. Miscellaneous 2 holds nothing else, so it takes no bridge and is not reported as left
    // out.
    QTest::newRow("a remark in brackets opens a Miscellaneous block")
        << Crlf("T\nA\n\nMiscellaneous 1\n\n(Repeat)\nagain\n\nMiscellaneous 2\n(Only "
                "this)\n\nVerse 2\nv\n")
        << Fields{{L::Title, "T"}, {L::Author, "A"}, {L::Bridge(1), "again"}, {L::Verse(2), "v"}}
        << QStringList{};
    // The number in the heading chooses the field, not the order in the file. A second block with
    // the same number is added to the first on a new line, so no words are lost.
    QTest::newRow("chorus 2 before chorus 1, two verse 1 blocks")
        << Crlf("T\nA\n\nChorus 2\nsecond\n\nChorus 1\nfirst\n\nVerse 1\na\n\nVerse 1\nb\n")
        << Fields{{L::Title, "T"},
                  {L::Author, "A"},
                  {L::Chorus(2), "second"},
                  {L::Chorus(1), "first"},
                  {L::Verse(1), "a\r\nb"}}
        << QStringList{};
    // The title shrinks from 60 characters to 50 and the author from 55 to 50. A shortened text is
    // not a heading left out, so the list stays empty; writersCut covers how such a cut is noted.
    QTest::newRow("title and author cut to 50")
        << QByteArray(60, 't') + "\r\n" + QByteArray(55, 'a') + "\r\n"
        << Fields{{L::Title, QString(50, 't')}, {L::Author, QString(50, 'a')}} << QStringList{};
    QTest::newRow("CCLI SONG # in capitals")
        << Crlf("T\nA\n\nVerse 1\nv\n\nCCLI SONG # 1234\n")
        << Fields{{L::Title, "T"}, {L::Author, "A"}, {L::Verse(1), "v"}, {L::SongNumber, ":1234"}}
        << QStringList{};
    QTest::newRow("CCLI SONG#1234: the number alone")
        << Crlf("T\nA\n\nVerse 1\nv\n\nCCLI SONG#1234\n")
        << Fields{{L::Title, "T"}, {L::Author, "A"}, {L::Verse(1), "v"}, {L::SongNumber, ":1234"}}
        << QStringList{};
    // The song number has to be taken even when the file stops straight after the digits.
    QTest::newRow("CCLI line last, no final line end")
        << QByteArray("T\r\nA\r\n\r\nChorus 1\r\nc\r\n\r\nCCLI Song # 77")
        << Fields{{L::Title, "T"}, {L::Author, "A"}, {L::Chorus(1), "c"}, {L::SongNumber, ":77"}}
        << QStringList{};
    QTest::newRow("copyright line last, no final line end")
        << QByteArray("T\r\nA\r\n\r\nVerse 1\r\nv\r\n\r\n\xC2\xA9 2001 Pub")
        << Fields{{L::Title, "T"},
                  {L::Author, "A"},
                  {L::Verse(1), "v"},
                  {L::Copyright, "2001"},
                  {L::Publisher, "Pub"}}
        << QStringList{};
    // No blank line or heading closes this block, so the end of the file has to do it. Otherwise
    // the last verse would be lost or keep stray line ends.
    QTest::newRow("a block cut off by the end of the file is still tidied")
        << QByteArray("T\nA\n\nVerse 1\nfirst\nsecond")
        << Fields{{L::Title, "T"}, {L::Author, "A"}, {L::Verse(1), "first\r\nsecond"}}
        << QStringList{};
    QTest::newRow("LF line ends read as CR LF")
        << QByteArray("T\nA\n\nVerse 1\nx\ny\n")
        << Fields{{L::Title, "T"}, {L::Author, "A"}, {L::Verse(1), "x\r\ny"}} << QStringList{};
    // Unknown headings still open a block, and its words go to the next free bridge: Coda takes
    // the first and End Section 2 the second.
    QTest::newRow("a heading the reader does not know takes a bridge")
        << Crlf("T\nA\n\nVerse 1\nv\n\nCoda\nx\n\nEnd Section 2\ny\n\nCCLI Song # 5\n")
        << Fields{{L::Title, "T"},     {L::Author, "A"},    {L::Verse(1), "v"},
                  {L::Bridge(1), "x"}, {L::Bridge(2), "y"}, {L::SongNumber, ":5"}}
        << QStringList{};
    // "chorus:" has no number and goes to Chorus 1. "Pre Chorus" is not taken for a chorus but
    // goes to a bridge.
    QTest::newRow("headings in any case, with a colon, Pre Chorus with a blank")
        << Crlf("T\nA\n\nVERSE 2:\nv\n\nchorus:\nc\n\nPre Chorus\np\n\nCHORUS 2\nc2\n")
        << Fields{{L::Title, "T"},     {L::Author, "A"},    {L::Verse(2), "v"},
                  {L::Chorus(1), "c"}, {L::Bridge(1), "p"}, {L::Chorus(2), "c2"}}
        << QStringList{};
    // The trailer's lines end a block that runs into them.
    QTest::newRow("a block ends at the trailer")
        << Crlf("T\nA\n\nVerse 1\nv\nCCLI Song # 8\n\xC2\xA9 2003 P\n")
        << Fields{{L::Title, "T"},       {L::Author, "A"},       {L::Verse(1), "v"},
                  {L::SongNumber, ":8"}, {L::Copyright, "2003"}, {L::Publisher, "P"}}
        << QStringList{};
    // Today's layout: no author under the title, the authors after the song
    // number, split by "|", and the year from the first of two copyright
    // lines.
    QTest::newRow("authors after the song number, joined and cut at a writer to 50")
        << Crlf("T\n\nVerse 1\nv\n\nCCLI Song # 9\nAnna Longname-Writer | Bob|Carla "
                "Very-Long-Family-Name | Dee\n\xC2\xA9 2011 First\n\xC2\xA9 2012 Second\n"
                "CCLI License # 1\n")
        << Fields{{L::Title, "T"},        {L::Author, "Anna Longname-Writer, Bob"},
                  {L::Verse(1), "v"},     {L::SongNumber, ":9"},
                  {L::Copyright, "2011"}, {L::Publisher, "First"}}
        << QStringList{};
    QTest::newRow("an author under the title stays; the trailer's authors are passed over")
        << Crlf("T\nAuthor\n\nVerse 1\nv\n\nCCLI Song # 9\nX | Y\n")
        << Fields{{L::Title, "T"}, {L::Author, "Author"}, {L::Verse(1), "v"}, {L::SongNumber, ":9"}}
        << QStringList{};
    // The line of names comes before the song number here. It must end the verse and become the
    // author, not be sung as its last line.
    QTest::newRow("the authors' line ends the body")
        << Crlf("T\n\nVerse 1\nv\n\nX | Y\nCCLI Song # 9\n")
        << Fields{{L::Title, "T"}, {L::Author, "X, Y"}, {L::Verse(1), "v"}, {L::SongNumber, ":9"}}
        << QStringList{};
    // With no author anywhere the field is still set, to an empty text.
    QTest::newRow("no authors after the song number")
        << Crlf("T\n\nVerse 1\nv\n\nCCLI Song # 9\n\xC2\xA9 2011 P\n")
        << Fields{{L::Title, "T"},       {L::Author, ""},        {L::Verse(1), "v"},
                  {L::SongNumber, ":9"}, {L::Copyright, "2011"}, {L::Publisher, "P"}}
        << QStringList{};
    // The length of 28 is given because the text is full of NUL bytes, and without it the array
    // would end at the first one. The heading carries no number and so counts as Verse 1.
    QTest::newRow("UTF-16 big endian with its mark")
        << QByteArray("\xFE\xFF\0T\0\r\0\n\0\r\0\n\0V\0e\0r\0s\0e\0\r\0\n\0\xE9", 28)
        << Fields{{L::Title, "T"}, {L::Author, ""}, {L::Verse(1), QStringLiteral("\u00E9")}}
        << QStringList{};
    // The number does not fit a 32-bit int, whose largest value is 2147483647. Unlike Verse 13,
    // which costs one block, this stops the reading: the song number further down is not set
    // either, and the report says that everything from here on is missing.
    QTest::newRow("a heading number too large ends the reading")
        << Crlf("T\nA\n\nVerse 99999999999\nx\n\nCCLI Song # 5\n")
        << Fields{{L::Title, "T"}, {L::Author, "A"}}
        << QStringList{"everything from \"Verse 99999999999\" on"};
    // The literal is split after the sign because a hex escape takes all the hex digits that
    // follow it, and "1998" would become part of it.
    QTest::newRow("a copyright sign without a blank after it")
        << Crlf("T\nA\n\nVerse 1\nv\n\n\xC2\xA9"
                "1998 X\nCCLI Song # 5\n")
        << Fields{{L::Title, "T"},       {L::Author, "A"},       {L::Verse(1), "v"},
                  {L::SongNumber, ":5"}, {L::Copyright, "1998"}, {L::Publisher, "X"}}
        << QStringList{};
    // "Words and music" heads an empty block: the song number ends it.
    QTest::newRow("the trailer passes over other lines")
        << Crlf("T\nA\n\nVerse 1\nv\n\nWords and music\nCCLI Song # 9\nsomething else\n")
        << Fields{{L::Title, "T"}, {L::Author, "A"}, {L::Verse(1), "v"}, {L::SongNumber, ":9"}}
        << QStringList{};
    // Quotes around a line and blanks before it are removed in the title, the author and the
    // lyrics alike.
    QTest::newRow("quotes and leading blanks dropped")
        << Crlf("\"Quoted\"\n   Author\n\nVerse 1\n  \"sung\"\n")
        << Fields{{L::Title, "Quoted"}, {L::Author, "Author"}, {L::Verse(1), "sung"}}
        << QStringList{};
    // Every kind of block Song Select's files carry has its place: verses
    // and choruses by their number (none counts as 1), the others in the
    // bridges, in turn.
    QTest::newRow("every heading")
        << Crlf("T\nA\n\nIntro\ni\n\nVerse 1\nv1\n\nPre-Chorus\np\n\nChorus\nc\n\n"
                "Verse 2\nv2\n\nBridge 1\nb\n\nChorus 2\nc2\n\nTag\nt\n\nEnding\ne\n\n"
                "CCLI Song # 7\n")
        << Fields{{L::Title, "T"},     {L::Author, "A"},    {L::Bridge(1), "i"},
                  {L::Verse(1), "v1"}, {L::Bridge(2), "p"}, {L::Chorus(1), "c"},
                  {L::Verse(2), "v2"}, {L::Bridge(3), "b"}, {L::Chorus(2), "c2"},
                  {L::Bridge(4), "t"}, {L::Bridge(5), "e"}, {L::SongNumber, ":7"}}
        << QStringList{};
    // A chorus without a number counts as Chorus 1, so the two blocks share that field and are
    // joined.
    QTest::newRow("verse 1, bridge 1 and an unnumbered chorus")
        << Crlf("T\nA\n\nVerse 1\nv\n\nBridge 1\nb\n\nChorus\nc\n\nChorus\nagain\n")
        << Fields{{L::Title, "T"},
                  {L::Author, "A"},
                  {L::Verse(1), "v"},
                  {L::Bridge(1), "b"},
                  {L::Chorus(1), "c\r\nagain"}}
        << QStringList{};
    // The number in "Misc 1" does not pick the bridge. The blocks take bridges in file order, so
    // Interlude, Vamp and Outro get the second, third and fourth.
    QTest::newRow("unnumbered verse, numbered misc with its remark, outro and interlude")
        << Crlf("T\nA\n\nVerse\nv\n\nMisc 1\n(Repeat)\nm\n\nInterlude\ni\n\nVamp\nva\n\n"
                "Outro\no\n")
        << Fields{{L::Title, "T"},     {L::Author, "A"},    {L::Verse(1), "v"},
                  {L::Bridge(1), "m"}, {L::Bridge(2), "i"}, {L::Bridge(3), "va"},
                  {L::Bridge(4), "o"}}
        << QStringList{};
    // Two bridges, two tags and the first Ending use up the five places, so the second Ending is
    // reported. Verse 2 after it is still read. The closing Tag has no words, so nothing is lost
    // and nothing is reported.
    QTest::newRow("a sixth bridge named; an empty block is no loss")
        << Crlf("T\nA\n\nBridge 1\n1\n\nBridge 2\n2\n\nTag\n3\n\nTag\n4\n\nEnding\n5\n\n"
                "Ending\n6\n\nVerse 2\nv\n\nTag\n")
        << Fields{{L::Title, "T"},     {L::Author, "A"},    {L::Bridge(1), "1"},
                  {L::Bridge(2), "2"}, {L::Bridge(3), "3"}, {L::Bridge(4), "4"},
                  {L::Bridge(5), "5"}, {L::Verse(2), "v"}}
        << QStringList{"Ending"};
    // An empty file sets no field at all, and a title alone leaves the author unset, not empty.
    QTest::newRow("empty file") << QByteArray() << Fields{} << QStringList{};
    QTest::newRow("title only") << QByteArray("Only") << Fields{{L::Title, "Only"}}
                                << QStringList{};
}

void CCLIImportTest::reading() {
    QFETCH(QByteArray, file);
    QFETCH(Fields, fields);
    QFETCH(QStringList, leftOut);
    CCLIFileReader::LeftOut left;
    // A failed check inside CompareSongFields returns from that function only, so the two
    // comparisons below still run and can report their own failures.
    CompareSongFields(CCLIFileReader::Read(file, &left), fields);
    QCOMPARE(left.Named, leftOut);
    QCOMPARE(left.Unnamed, 0);
}

// The list of what was left out stays short, however much a file holds.
void CCLIImportTest::leftOutIsBounded() {
    QByteArray file = "T\r\nA\r\n\r\n";
    for (int n = 13; n < 1013; ++n)
        file += "Verse " + QByteArray::number(n) + "\r\nv\r\n\r\n";
    CCLIFileReader::LeftOut left;
    CCLIFileReader::Read(file, &left);
    QCOMPARE(left.Named.size(), CCLIFileReader::LeftOut::MaxNamed);
    QCOMPARE(left.Named.first(), QStringLiteral("Verse 13"));
    QCOMPARE(left.Unnamed, 1000 - CCLIFileReader::LeftOut::MaxNamed);
}

// The same line in three encodings. In Windows-1252 the sign is the single byte A9, which is not
// valid UTF-8 on its own, so the reader has to tell the two encodings apart from the content.
void CCLIImportTest::copyrightSign_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("Windows-1252") << QByteArray("\xA9 1998 Some Music");
    QTest::newRow("UTF-8") << QByteArray("\xC2\xA9 1998 Some Music");
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF\xC2\xA9 1998 Some Music");
}

void CCLIImportTest::copyrightSign() {
    QFETCH(QByteArray, line);
    // The mark, when there is one, leads the file.
    QByteArray file = line.startsWith("\xEF\xBB\xBF") ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    // In the row with the mark, file already holds its three bytes, and mid() takes them off the
    // line so that they are not repeated in the middle of the text. In the other rows file is
    // still empty and the whole line is used.
    file += "T\r\nA\r\n\r\nVerse 1\r\nv\r\n\r\n" + line.mid(file.size()) + "\r\n";
    const SongRecord song = CCLIFileReader::Read(file);
    QCOMPARE(song.Text(L::Title), QStringLiteral("T"));
    QCOMPARE(song.Text(L::Copyright), QStringLiteral("1998"));
    QCOMPARE(song.Text(L::Publisher), QStringLiteral("Some Music"));
}

// The trailer's lines in each form SongSelect has written them: the song
// number, the copyright and, with no author under the title, the writers.
void CCLIImportTest::trailer_data() {
    // These rows give the trailer alone; trailer() puts a title and a verse in front of it. They
    // list the trailer's own fields, and the rest is added there.
    QTest::addColumn<QByteArray>("trailer");
    QTest::addColumn<Fields>("fields");
    const auto number = [](const char* n) { return Fields{{L::SongNumber, n}}; };
    // Both fields are always listed, so a line without a year expects the year to be set to an
    // empty text, not left unset.
    const auto copyright = [](const QString& year, const QString& publisher) {
        return Fields{{L::Copyright, year}, {L::Publisher, publisher}};
    };
    QTest::newRow("CCLI Song # N") << QByteArray("CCLI Song # 321") << number(":321");
    QTest::newRow("CCLI Song #N") << QByteArray("CCLI Song #123456") << number(":123456");
    QTest::newRow("CCLI Song No. N") << QByteArray("CCLI Song No. 22025") << number(":22025");
    QTest::newRow("CCLI song number: N") << QByteArray("ccli song number: 77") << number(":77");
    QTest::newRow("public domain with the sign")
        << QByteArray("\xC2\xA9 Public Domain ") << copyright("", "Public Domain");
    QTest::newRow("public domain without it")
        << QByteArray("Public Domain") << copyright("", "Public Domain");
    // The 70 letters are cut to 50. The year in front does not count towards that length, as it
    // goes to its own field.
    QTest::newRow("a publisher cut to 50")
        << "\xC2\xA9 1998 " + QByteArray(70, 'p') << copyright("1998", QByteArray(50, 'p'));
    QTest::newRow("writers after the copyright line, split by / and and")
        << QByteArray("CCLI Song No. 1\r\n\xC2\xA9 Public Domain \r\nAnn A / Ben B and Cy C \r\n"
                      "For use solely with the SongSelect Terms\r\nCCLI Licence No. 5")
        << Fields{{L::SongNumber, ":1"},
                  {L::Copyright, ""},
                  {L::Publisher, "Public Domain"},
                  {L::Author, "Ann A, Ben B, Cy C"}};
    QTest::newRow("writers after public domain without the sign")
        << QByteArray("CCLI Song No. 1\r\nPublic Domain\r\nAnn A / Ben B")
        << Fields{{L::SongNumber, ":1"},
                  {L::Copyright, ""},
                  {L::Publisher, "Public Domain"},
                  {L::Author, "Ann A, Ben B"}};
    // No author is listed, so trailer() expects an empty one. If either closing line were taken
    // for a writer, that check would fail.
    QTest::newRow("the terms and the licence are no writers")
        << QByteArray("CCLI Song # 1\r\n\xC2\xA9 2011 P\r\nFor use solely with the SongSelect "
                      "Terms of Use.\r\nCCLI License # 5")
        << Fields{{L::SongNumber, ":1"}, {L::Copyright, "2011"}, {L::Publisher, "P"}};
}

void CCLIImportTest::trailer() {
    QFETCH(QByteArray, trailer);
    QFETCH(Fields, fields);
    // fields is this test's own copy of the row, completed here with what the surrounding text
    // sets. No author stands under the title, so the reader looks for one in the trailer and sets
    // an empty text when there is none.
    fields[L::Title] = QStringLiteral("T");
    fields[L::Verse(1)] = QStringLiteral("v");
    if (!fields.contains(L::Author))
        fields[L::Author] = QString();
    CompareSongFields(CCLIFileReader::Read("T\r\n\r\nVerse 1\r\nv\r\n\r\n" + trailer + "\r\n"),
                      fields);
}

// Only a SongSelect lyrics file is a song to import.
void CCLIImportTest::verdict_data() {
    using V = CCLIFileReader::Verdict;
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<V>("verdict");
    QTest::newRow("lyrics") << QByteArray("T\r\n\r\nVerse 1\r\nv\r\n") << V::Song;
    // The mark after the last line is a control character, yet it must not turn the file into
    // NotText.
    QTest::newRow("an old end-of-file mark")
        << QByteArray("T\r\n\r\nChorus\r\nc\r\n\x1A") << V::Song;
    QTest::newRow("empty") << QByteArray() << V::NoLyrics;
    QTest::newRow("a title alone") << QByteArray("T\r\nA\r\n") << V::NoLyrics;
    // This is SongSelect's other format. It is recognised and given its own verdict instead of
    // being read as lyrics.
    QTest::newRow("a .usr file")
        << QByteArray("[File]\r\nType=SongSelect Import File\r\nVersion=3.0\r\n[S A1]\r\n"
                      "Title=T\r\nFields=Verse 1\r\nWords=a/nb/n/t\r\n")
        << V::UsrFile;
    // The NUL is added as a single char because an array built from a literal would stop there,
    // and the sample would lose the very byte it is about.
    QTest::newRow("a NUL in a lyrics file") << QByteArray("T\r\n\r\nVerse 1\r\nv") + '\0' + "w\r\n"
                                            << V::NotText;
    // The fixed seed gives the same 300 KB on every run, so a failure can be repeated.
    QByteArray random(300 * 1024, '\0');
    QRandomGenerator generator(96);
    for (char& byte : random)
        byte = char(generator.bounded(256));
    QTest::newRow("random bytes") << random << V::NotText;
    // A heading in another language is enough to make the file a song, also with the number in
    // front of the word as here.
    QTest::newRow("Korean headings")
        << QByteArray("T\r\n\r\n1\xEC\xA0\x88\r\nv\r\n\r\n\xED\x9B\x84\xEB\xA0\xB4\r\nc\r\n")
        << V::Song;
    QTest::newRow("Spanish headings")
        << QByteArray("T\r\n\r\nEstrofa 1\r\nv\r\n\r\nCoro\r\nc\r\n") << V::Song;
    // The layout is that of a lyrics file, but none of the headings names a part of a song. An
    // unknown heading is accepted beside known ones, as with Coda above, but it does not make a
    // file a song by itself.
    QTest::newRow("a text with no heading of a song's parts")
        << QByteArray("Shopping\r\nMe\r\n\r\nMonday\r\nbread\r\n\r\nTuesday\r\nmilk\r\n")
        << V::NoHeading;
}

void CCLIImportTest::verdict() {
    QFETCH(QByteArray, file);
    QFETCH(CCLIFileReader::Verdict, verdict);
    SongRecord song;
    // This form of Read takes the record to fill and returns the verdict. The record's contents
    // are left to the other tests.
    QCOMPARE(CCLIFileReader::Read(file, &song), verdict);
}

// The writers fill the author field only with whole names, as far as they
// fit; what is cut is noted with what was kept.
void CCLIImportTest::writersCut_data() {
    QTest::addColumn<QString>("writers");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<bool>("cut");
    const QString forty(40, 'x');
    QTest::newRow("all fit") << "Ann A and Ben B"
                             << "Ann A, Ben B" << QStringList{} << false;
    // The 40 letters, the two characters ", " and the eight of "Ben Bbbb" make exactly 50, which
    // still fits.
    QTest::newRow("exactly 50") << forty + " / Ben Bbbb" << forty + ", Ben Bbbb" << QStringList{}
                                << false;
    // With one letter more the total is 51, so the second writer is dropped whole. "Cy" would fit
    // on its own at 44, but the list ends at the first name that does not fit, so both are noted
    // as left out.
    QTest::newRow("cut between two writers")
        << forty + " | Ben Bbbbb | Cy" << forty << QStringList{"Ben Bbbbb", "Cy"} << true;
    // There is no whole name to keep here, so the first one is itself cut from 55 characters to
    // 50, and the writer after it is left out.
    QTest::newRow("the first alone too long")
        << QString(55, 'a') + ", Ben" << QString(50, 'a') << QStringList{"Ben"} << true;
}

void CCLIImportTest::writersCut() {
    QFETCH(QString, writers);
    QFETCH(QString, kept);
    QFETCH(QStringList, leftOut);
    QFETCH(bool, cut);
    CCLIFileReader::LeftOut left;
    const SongRecord song =
        CCLIFileReader::Read("T\r\n" + writers.toUtf8() + "\r\n\r\nVerse 1\r\nv\r\n", &left);
    QCOMPARE(song.Text(L::Author), kept);
    QCOMPARE(left.Cuts.size(), cut ? 1 : 0);
    // Without a cut the list is empty, and first() must not be called on an empty list.
    if (!cut)
        return;
    QCOMPARE(left.Cuts.first().Field, int(L::Author));
    QCOMPARE(left.Cuts.first().Kept, kept);
    QCOMPARE(left.Cuts.first().WritersLeftOut, leftOut);
}

void CCLIImportTest::copyright_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("publisher");
    // Built from its code point, so the rows do not depend on how this source file is encoded.
    const QString sign(QChar(0x00A9));
    QTest::newRow("plain") << sign + " 1998 Some Music"
                           << "1998"
                           << "Some Music";
    QTest::newRow("no blank after the sign") << sign + "1998 Some Music"
                                             << "1998"
                                             << "Some Music";
    QTest::newRow("a final bracket dropped") << sign + " 1998 Some Music ("
                                             << "1998"
                                             << "Some Music";
    // Only an open bracket left hanging at the very end is dropped. The pair around "b" belongs to
    // the name and stays.
    QTest::newRow("only the final bracket") << sign + " 1998 A (b) ("
                                            << "1998"
                                            << "A (b)";
    // A span of years is kept whole as the year, and the slash does not split the publisher as it
    // splits writers.
    QTest::newRow("years and a publisher with a slash")
        << sign + " 2011-2013 A / B Music (Admin. by C)"
        << "2011-2013"
        << "A / B Music (Admin. by C)";
    QTest::newRow("a year alone") << sign + " 2001"
                                  << "2001" << QString();
    // The first word is not a year, so all of the text goes to the publisher. The expected null
    // string equals an empty one in the comparison.
    QTest::newRow("a publisher without a year")
        << sign + " Some Music" << QString() << "Some Music";
    QTest::newRow("public domain") << sign + " Public Domain " << QString() << "Public Domain";
    QTest::newRow("the sign alone") << sign << QString() << QString();
}

void CCLIImportTest::copyright() {
    QFETCH(QString, line);
    QFETCH(QString, year);
    QFETCH(QString, publisher);
    QString gotYear;
    QString gotPublisher;
    CCLIFileReader::SplitCopyright(line, &gotYear, &gotPublisher);
    QCOMPARE(gotYear, year);
    QCOMPARE(gotPublisher, publisher);
}

void CCLIImportTest::readFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SongRecord song;
    song.SetField(L::Title, QStringLiteral("untouched"));
    // A file that cannot be opened gives NotRead and leaves the caller's record alone, which the
    // title set above proves.
    QCOMPARE(CCLIFileReader::ReadFile(dir.filePath("missing.txt"), &song),
             CCLIFileReader::Verdict::NotRead);
    QCOMPARE(song.Text(L::Title), QStringLiteral("untouched"));

    QFile file(dir.filePath("song.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Read\r\nMe\r\n\r\nVerse 1\r\nv\r\n");
    // Closed before reading so that the buffered text is on disk when ReadFile opens the file by
    // name.
    file.close();
    QCOMPARE(CCLIFileReader::ReadFile(file.fileName(), &song), CCLIFileReader::Verdict::Song);
    QCOMPARE(song.Text(L::Author), QStringLiteral("Me"));
    QVERIFY(CCLIFileReader::HasLyrics(song));
    // A title and an author alone do not count as lyrics, in line with the NoLyrics verdict above.
    QVERIFY(!CCLIFileReader::HasLyrics(CCLIFileReader::Read("T\r\nA\r\n")));
}

QTEST_GUILESS_MAIN(CCLIImportTest)
#include "tst_ccliimport.moc"
