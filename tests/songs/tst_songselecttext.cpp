/*
 * Feeds copied song text to SongSelectText::Parse and compares the outcome and the filled
 * SongRecord with the expected fields; WithCrLf has a smaller table of its own. The rows come from
 * the two _data slots: Qt Test runs such a slot first, then calls the slot of the same name once
 * for each row. QFETCH finds a column by name and type, so a change to addColumn needs the same
 * change in the fetching slot. Rows share no state, since a fresh SongRecord is filled for each
 * one.
 */
#include "songs/SongFileLayout.h"
#include "songs/SongSelectText.h"
#include "tests/songs/SongFields.h"

#include <QTest>

using Fields = SongFields;
// QVariant has to know this enumeration before a test table can carry it as a column.
Q_DECLARE_METATYPE(SongSelectText::Outcome)

namespace {
using L = SongFileLayout;
const QString kSign(QChar(0x00A9));

// Uses kSign, which must stay defined above it: constants of one file are initialised in the order
// they stand.
const QString kWorkedExample =
    QStringLiteral("Song Title\nAmazing Love\n\nAuthor\nJ. Writer\n\n"
                   "Verse 1\nfirst line\nsecond line\n\nChorus\nrefrain\n\n"
                   "Tag\nthe end\n\nSong #\n321\n\n") +
    kSign + QStringLiteral(" 1998 Some Music\n");

// Shows the conversions a plain copy goes through: lyric lines are joined by CR LF whatever breaks
// the source had, Chorus without a number is chorus 1, Tag lands in the first bridge, the song
// number gets a colon in front, and "1998 Some Music" is split after the year.
const Fields kWorkedFields{{L::Title, "Amazing Love"},
                           {L::Author, "J. Writer"},
                           {L::Verse(1), "first line\r\nsecond line"},
                           {L::Chorus(1), "refrain"},
                           {L::Bridge(1), "the end"},
                           {L::SongNumber, ":321"},
                           {L::Copyright, "1998"},
                           {L::Publisher, "Some Music"}};
} // namespace

class SongSelectTextTest : public QObject {
    Q_OBJECT
private slots:
    void parsing_data();
    void parsing();
    void withCrLf_data();
    void withCrLf();
};

void SongSelectTextTest::parsing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<SongSelectText::Outcome>("outcome");
    QTest::addColumn<Fields>("fields");

    QTest::newRow("worked example, LF")
        << kWorkedExample << SongSelectText::Parsed << kWorkedFields;
    QTest::newRow("worked example, CR LF")
        << QString(kWorkedExample).replace(QLatin1String("\n"), QLatin1String("\r\n"))
        << SongSelectText::Parsed << kWorkedFields;
    QTest::newRow("no final break: the last block keeps its last line")
        << "Song Title\nT\n\nVerse 1\na\nb" << SongSelectText::Parsed
        << Fields{{L::Title, "T"}, {L::Verse(1), "a\r\nb"}};
    QTest::newRow("no final break: a copyright label last still counts")
        << "Song Title\nT\n\nVerse 1\na\n\n" + kSign + " 2004 Pub" << SongSelectText::Parsed
        << Fields{
               {L::Title, "T"}, {L::Verse(1), "a"}, {L::Copyright, "2004"}, {L::Publisher, "Pub"}};
    // The outcome is still Parsed, and no empty chorus is expected.
    QTest::newRow("no final break: a part label last has no block")
        << "Song Title\nT\n\nVerse 1\na\n\nChorus 1" << SongSelectText::Parsed
        << Fields{{L::Title, "T"}, {L::Verse(1), "a"}};
    // A title value runs on to the next empty line, so "Verse 1" and "hidden" are swallowed with
    // it; Chorus 2 after the gap is read again.
    QTest::newRow("a label under a title value goes with it")
        << "Song Title\nT\nVerse 1\nhidden\n\nChorus 2\nc\n"
        << SongSelectText::Parsed << Fields{{L::Title, "T"}, {L::Chorus(2), "c"}};
    QTest::newRow("Verse alone is verse 1, Verse 12 the last, 13 and Chorus 6 dropped")
        << "Song Title\nT\n\nVerse\none\n\nVerse 12\ntwelve\n\nVerse 13\nx\n\nChorus 6\ny\n"
        << SongSelectText::Parsed
        << Fields{{L::Title, "T"}, {L::Verse(1), "one"}, {L::Verse(12), "twelve"}};
    // The number after Bridge is ignored: Bridge 3 comes first and takes slot 1, Bridge 1 comes
    // third and takes slot 3.
    QTest::newRow("bridges and tags fill the slots in order, the sixth dropped")
        << "Song Title\nT\n\nBridge 3\nb1\n\nTag\nt2\n\nBridge "
           "1\nb3\n\nTag\nt4\n\nBridge\nb5\n\nTag\nt6\n\n"
           "Verse 1\nv\n"
        << SongSelectText::Parsed
        << Fields{{L::Title, "T"},      {L::Bridge(1), "b1"}, {L::Bridge(2), "t2"},
                  {L::Bridge(3), "b3"}, {L::Bridge(4), "t4"}, {L::Bridge(5), "b5"},
                  {L::Verse(1), "v"}};
    QTest::newRow("two blocks of one verse append")
        << "Song Title\nT\n\nVerse 2\na\n\nVerse 2\nb\n"
        << SongSelectText::Parsed << Fields{{L::Title, "T"}, {L::Verse(2), "a\r\nb"}};
    // Parsed does not promise fields: "title" and "verse" within a lyric line satisfy the label
    // check, yet no block starts there.
    QTest::newRow("labels only inside lyrics: a song without title or verses")
        << "Words\nthe title of the verse\n"
        << SongSelectText::Parsed << Fields{};
    // Of 60 letters the title keeps 50 but the publisher 49, in line with a cut to 50 that still
    // counts the blank after the year.
    QTest::newRow("title cut to 50, long publisher cut to 50")
        << "Song Title\n" + QString(60, 't') + "\n\nVerse 1\nv\n\n" + kSign + " 1998 " +
               QString(60, 'p') + "\n"
        << SongSelectText::Parsed
        << Fields{{L::Title, QString(50, 't')},
                  {L::Verse(1), "v"},
                  {L::Copyright, "1998"},
                  {L::Publisher, QString(49, 'p')}};
    QTest::newRow("copyright without a blank after the year")
        << "Song Title\nT\n\nVerse 1\nv\n\n" + kSign + " 1998\n"
        << SongSelectText::Parsed
        << Fields{{L::Title, "T"}, {L::Verse(1), "v"}, {L::Copyright, ""}};
    QTest::newRow("public domain: no year")
        << "Song Title\nT\n\nVerse 1\nv\n\n" + kSign + " Public Domain\n"
        << SongSelectText::Parsed
        << Fields{{L::Title, "T"},
                  {L::Verse(1), "v"},
                  {L::Copyright, ""},
                  {L::Publisher, "Public Domain"}};
    QTest::newRow("empty lines ahead of the first label")
        << "\n\nSong Title\nT\n\nChorus 1\nc\n"
        << SongSelectText::Parsed << Fields{{L::Title, "T"}, {L::Chorus(1), "c"}};
    QTest::newRow("nothing copied") << QString() << SongSelectText::NoText << Fields{};
    // A title label and a part label are both needed; with one of them missing the record has to
    // stay empty as well.
    QTest::newRow("no title label") << "Verse 1\nv\n" << SongSelectText::NoLabels << Fields{};
    QTest::newRow("no part label") << "Song Title\nT\n" << SongSelectText::NoLabels << Fields{};
}

void SongSelectTextTest::parsing() {
    QFETCH(QString, text);
    QFETCH(SongSelectText::Outcome, outcome);
    QFETCH(Fields, fields);
    SongRecord song;
    // A wrong outcome ends the slot here. The fields are compared after failed parses too, which
    // must leave the record empty.
    QCOMPARE(SongSelectText::Parse(text, &song), outcome);
    CompareSongFields(song, fields);
}

void SongSelectTextTest::withCrLf_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("crLf");
    QTest::newRow("LF") << "a\nb\n"
                        << "a\r\nb\r\n";
    // An existing pair must not grow into CR CR LF.
    QTest::newRow("CR LF kept") << "a\r\nb"
                                << "a\r\nb";
    QTest::newRow("mixed, leading LF") << "\na\r\nb\n"
                                       << "\r\na\r\nb\r\n";
}

void SongSelectTextTest::withCrLf() {
    QFETCH(QString, text);
    QFETCH(QString, crLf);
    QCOMPARE(SongSelectText::WithCrLf(text), crLf);
}

QTEST_GUILESS_MAIN(SongSelectTextTest)
#include "tst_songselecttext.moc"
