/*
 * Checks searching a song file and what is done with the hits: preview, printout, and handing a
 * song to the window that asked for it. Before each test a small song file is written to a
 * temporary home, along with a prompter for scripted answers and a clock standing still, so that
 * printed dates can be compared. Tests of the text functions work on records alone; the others
 * make a SongSearch on that file, run Search first and then address hits by their index in
 * Results. Dialog answers are queued before the call that asks for them, and a recording printer
 * keeps the pages.
 */
#include "core/SearchedSongReceiver.h"
#include "editor/SearchMatch.h"
#include "editor/SearchResultText.h"
#include "editor/SongSearch.h"
#include "platform/Clock.h"
#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "songs/ListedSongs.h"
#include "songs/SongFile.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <array>
#include <memory>

namespace {
using L = SongFileLayout;

// One song of the test table. Title, number and key have members of their own; other fields go
// into the map, keyed by field number.
struct Song {
    QString title;
    QString number;
    QString key;
    QMap<int, QString> more;
};

// Turns a table entry into a record. The map is written last, so an entry in it for title, number
// or key would replace the member.
SongRecord Record(const Song& s) {
    SongRecord song;
    song.SetField(L::Title, s.title);
    song.SetField(L::SongNumber, s.number);
    song.SetField(L::Key, s.key);
    for (auto it = s.more.begin(); it != s.more.end(); ++it)
        song.SetField(it.key(), it.value());
    return song;
}

// The songs of the search table, stored out of title order. Each holds what
// one case looks for and nothing another case would find by chance.
const QList<Song>& Songs() {
    // Built once and shared by the tests. A new song here must not contain a phrase of another
    // case, since the search cases compare the complete list of hits.
    static const QList<Song> songs = {
        {"Grace alone", "7", "C", {{L::Verse(1), "Only by faith"}}},
        {"Amazing grace", "12:345", "G", {{L::Author, "John Newton"}, {L::Verse(1), "how sweet"}}},
        {"Café hymn", "", "g", {{L::Verse(1), "morning song"}}},
        {"Wildcards", "3", "D", {{L::Chorus(2), "100% sure"}, {L::Bridge(5), "it's_here"}}},
        {"Played through", "3", "G ", {{L::PlayOrder, "Verse 1\r\nChorus 1\r\n"}}},
        {"Zeal", "", "", {{L::ShowInfoOn, "Chorus 2"}, {L::Copyright, "verse year"}}},
        {"PERCENTAGE", "40", "E", {{L::Verse(12), "one hundred percent"}}},
    };
    return songs;
}

// A song file of the songs above; returns their record IDs by title.
QMap<QString, QString> WriteSongFile(const QString& path) {
    // The empty file has to exist before SongFile can open it and add to it.
    L::CreateEmpty(path, L::Version15);
    SongFile file;
    file.Open(path);
    QMap<QString, QString> ids;
    // The IDs are given out by AddSong. They are kept as text because the search results and the
    // receivers carry them as text.
    for (const Song& song : Songs())
        ids.insert(song.title, QString::number(file.AddSong(Record(song))));
    // Closed here so that the searches open a finished file that nobody else holds.
    file.Close();
    return ids;
}

// An opener that takes the searched song.
class Receiver : public SearchedSongReceiver {
public:
    void TakeSearchedSong(const QString& title, const QString& recordId) override {
        // Title and record ID are joined into one text, so a test compares both, and the number of
        // songs taken, at once.
        taken << title + QLatin1Char('|') + recordId;
    }
    QStringList taken;
};

class FixedClock : public Clock {
public:
    // This moment gives the date 03-07-2026, month first, in the printout headings below.
    QDateTime Now() override { return QDateTime(QDate(2026, 3, 7), QTime(9, 5)); }
};
} // namespace

class SongSearchTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchTable_data();
    void searchTable();
    void numberParts_data();
    void numberParts();
    void previewText();
    void byNumber_data();
    void byNumber();
    void heading_data();
    void heading();
    void captionAndWorkingCopy();
    void previewOfAResult();
    void printoutLinesInListOrderAndByNumber();
    void printoutKeepsTheSearchedPhrase();
    void unreadableFileAndMissingSong();
    void printoutByNumberTwoCopies();
    void printoutFontAndCancels_data();
    void printoutFontAndCancels();
    void printerFailingOnTheSecondCopy();
    void selectGoesToTheCallingWindow_data();
    void selectGoesToTheCallingWindow();
    void clearEmptiesTheList();
    void resultsBoundedAsASongList_data();
    void resultsBoundedAsASongList();

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<ScriptedPrompter> m_asked;
    // A member and not a local of init, because Services is given its address and it has to live
    // until cleanup takes it back.
    FixedClock m_clock;
    QString m_file;
    QMap<QString, QString> m_ids;
    // A fresh search pointed at the song file of this test. Nothing has been searched yet, so
    // Results is filled by the first call of Search.
    SongSearch Searcher() {
        SongSearch search;
        search.SearchSongFileName = m_file;
        return search;
    }
};

// Runs before each test and each data row. The home comes first because the song file lies in it,
// and m_ids must match the file just written.
void SongSearchTest::init() {
    m_home = std::make_unique<TestHome>(false);
    m_file = m_home->File(QStringLiteral("Search.mdb"));
    m_ids = WriteSongFile(m_file);
    m_asked = std::make_unique<ScriptedPrompter>();
    Services::SetClock(&m_clock);
}

// The clock is taken out of Services so that no later code sees this object. The home goes last,
// after the prompter.
void SongSearchTest::cleanup() {
    m_asked.reset();
    Services::SetClock(nullptr);
    m_home.reset();
}

// Each row gives a phrase, a key and the titles expected, in title order.
void SongSearchTest::searchTable_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("empty phrase and key: every song in title order")
        << ""
        << "" << QStringList{"Amazing grace",  "Café hymn", "Grace alone", "PERCENTAGE",
                             "Played through", "Wildcards", "Zeal"};
    QTest::newRow("title, author and lyrics") << "grace"
                                              << "" << QStringList{"Amazing grace", "Grace alone"};
    QTest::newRow("author") << "NEWTON"
                            << "" << QStringList{"Amazing grace"};
    // Case folding has to reach beyond ASCII: "É" in the phrase must match "é" in the title.
    QTest::newRow("capital accent finds small") << "CAFÉ"
                                                << "" << QStringList{"Café hymn"};
    // Taken as a wildcard, "%" would find all seven songs. Taken literally it finds the one with
    // "100% sure" in a chorus.
    QTest::newRow("percent is no wildcard") << "%"
                                            << "" << QStringList{"Wildcards"};
    // Bridge 5 of that song holds "it's_here", which contains "s_h" letter for letter.
    QTest::newRow("underscore is no wildcard") << "s_h"
                                               << "" << QStringList{"Wildcards"};
    QTest::newRow("quote matches itself") << "it's"
                                          << "" << QStringList{"Wildcards"};
    QTest::newRow("percent word, not the sign") << "percent"
                                                << "" << QStringList{"PERCENTAGE"};
    // The blank is part of the phrase. "Amazing grace" has one before the word, while "Grace
    // alone" begins with it and is not found.
    QTest::newRow("leading blank kept") << " grace"
                                        << "" << QStringList{"Amazing grace"};
    QTest::newRow("verse: through the play order only") << "verse"
                                                        << "" << QStringList{"Played through"};
    // "Wildcards" has lyrics in its second chorus but not the words "chorus 2", so the hit comes
    // from the field of "Zeal" that holds them.
    QTest::newRow("show-information value") << "chorus 2"
                                            << "" << QStringList{"Zeal"};
    QTest::newRow("digits of a CCLI number") << "345"
                                             << "" << QStringList{"Amazing grace"};
    // The key is compared as a whole and untrimmed: "g" finds "G" and "g" but not the song whose
    // key is "G " with a blank.
    QTest::newRow("key in any case, whole") << ""
                                            << "g" << QStringList{"Amazing grace", "Café hymn"};
    QTest::newRow("key with a blank") << ""
                                      << "G " << QStringList{"Played through"};
    // Both conditions must hold. "grace" alone gives two songs, and the key "c" leaves the one in
    // C.
    QTest::newRow("phrase and key") << "grace"
                                    << "c" << QStringList{"Grace alone"};
    QTest::newRow("nothing") << "absent words"
                             << "" << QStringList{};
}

void SongSearchTest::searchTable() {
    QFETCH(QString, phrase);
    QFETCH(QString, key);
    QFETCH(QStringList, found);
    SongSearch search = Searcher();
    search.Search(phrase, key);
    QCOMPARE(search.Results.Titles, found);
    // The two lists run in parallel. Comparing the sizes first ends the test before the loop could
    // read past the end of a shorter list.
    QCOMPARE(search.Results.RecordIds.size(), found.size());
    for (int i = 0; i < found.size(); ++i)
        QCOMPARE(search.Results.RecordIds[i], m_ids.value(found[i]));
    QCOMPARE(search.PrintEnabled, !found.isEmpty());
    // A search alone chooses nothing; Select becomes possible when a result is previewed.
    QVERIFY(!search.SelectEnabled);
}

// The preview and the printed line treat the number field differently, so each row gives the
// expected heading for both.
void SongSearchTest::numberParts_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("printLine");
    QTest::newRow("hymnal number") << "12"
                                   << "12  Hymn  (G)"
                                   << "12  Hymn  (G)";
    // With a colon in the field the printed line has one blank after the number, and without one
    // it has two. The preview has two in both cases.
    QTest::newRow("hymnal and CCLI") << "12:345"
                                     << "12  Hymn  (G)"
                                     << "12 Hymn  (G)";
    // The part before the colon is empty here. The preview still puts its two blanks before the
    // title, and the printed line does not.
    QTest::newRow("CCLI alone") << ":345"
                                << "  Hymn  (G)"
                                << "Hymn  (G)";
    QTest::newRow("no number") << ""
                               << "Hymn  (G)"
                               << "Hymn  (G)";
}

void SongSearchTest::numberParts() {
    QFETCH(QString, field);
    QFETCH(QString, preview);
    QFETCH(QString, printLine);
    const SongRecord song = Record({"Hymn", field, "G", {}});
    // Just the first line of the preview is compared; its other lines are the subject of the next
    // test.
    QCOMPARE(SearchResultText::Preview(song).section(QStringLiteral("\r\n"), 0, 0), preview);
    QCOMPARE(SearchResultText::PrintLine(song), printLine);
}

void SongSearchTest::previewText() {
    // The parts come in a fixed order in which bridge 1 stands before chorus 2. The play order
    // names verse 1 alone, yet it neither hides the other parts nor moves them.
    const SongRecord song = Record({"Hymn",
                                    "5",
                                    "",
                                    {{L::Author, "I. Watts"},
                                     {L::Verse(1), "one\r\nline"},
                                     {L::Verse(12), "twelve"},
                                     {L::Chorus(2), "chorus two"},
                                     {L::Bridge(1), "bridge one"},
                                     {L::Bridge(2), "bridge two"},
                                     {L::PlayOrder, "Verse 1\r\n"}}});
    QCOMPARE(SearchResultText::Preview(song), QStringLiteral("5  Hymn\r\nBy: I. Watts\r\n\r\n"
                                                             "Verse 1\r\none\r\nline\r\n\r\n"
                                                             "Verse 12\r\ntwelve\r\n\r\n"
                                                             "Bridge 1\r\nbridge one\r\n\r\n"
                                                             "Chorus 2\r\nchorus two\r\n\r\n"
                                                             "Bridge 2\r\nbridge two\r\n\r\n"));
    // Without an author or parts: the heading and the empty line.
    QCOMPARE(SearchResultText::Preview(Record({"Bare", "", "", {}})),
             QStringLiteral("Bare\r\n\r\n"));
}

// The result is a list of indexes into the given numbers, in the order in which the songs are to
// be printed.
void SongSearchTest::byNumber_data() {
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QList<int>>("order");
    // The fields count as 12, none, 3, 12, none and 3. Indexes 1 and 4 have no number and lead,
    // then 2 and 5 with 3, then 0 and 3 with 12; equal ones keep their order.
    QTest::newRow("no number first, ties in list order")
        << QStringList{"12:345", "", "3", "12", "x", "3:1"} << QList<int>{1, 4, 2, 5, 0, 3};
    // Sorted as texts, "100" would stand before "20". As numbers they give 9, 20, 100, and the
    // blank before the 9 does no harm.
    QTest::newRow("numbers, not texts") << QStringList{"100", "20", " 9"} << QList<int>{2, 1, 0};
    QTest::newRow("none") << QStringList{} << QList<int>{};
}

void SongSearchTest::byNumber() {
    QFETCH(QStringList, numbers);
    QFETCH(QList<int>, order);
    QCOMPARE(QList<int>(SearchResultText::ByNumber(numbers)), order);
}

void SongSearchTest::heading_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("second");
    // Blanks around phrase and key are removed for the heading. The file loses its folder and its
    // last extension, so the dot in "My songs.v2" stays.
    QTest::newRow("trimmed") << "  holy  "
                             << " G "
                             << "/a/b/My songs.v2.mdb"
                             << "Search phrase: holy  Song Key: G  Song file: My songs.v2";
    // A phrase of blanks is empty once trimmed, and is then shown as "Blank", just like an empty
    // key.
    QTest::newRow("Blank") << "   "
                           << ""
                           << "/home/x/Tempmdb.bak"
                           << "Search phrase: Blank  Song Key: Blank  Song file: Tempmdb";
}

void SongSearchTest::heading() {
    QFETCH(QString, phrase);
    QFETCH(QString, key);
    QFETCH(QString, file);
    QFETCH(QString, second);
    // The heading has four lines, the last two empty. That is why other tests use mid(4) to reach
    // the songs of a printout.
    QCOMPARE(SearchResultText::Heading(QDate(2026, 3, 7), phrase, key, file),
             QStringList({"Canticorama search results. Printed on: 03-07-2026", second, "", ""}));
}

void SongSearchTest::captionAndWorkingCopy() {
    SongSearch search;
    QCOMPARE(search.Caption(), QStringLiteral("Search songs in: "));
    // With no file set, Activate falls back to the working copy of the editor, Tempmdb.bak in the
    // home folder.
    search.Activate();
    QCOMPARE(search.SearchSongFileName, m_home->File(QStringLiteral("Tempmdb.bak")));
    QCOMPARE(search.Caption(), QStringLiteral("Search songs in: Tempmdb.bak"));
    search.SearchSongFileName = m_file;
    // A file that is already set must survive the activation; otherwise the search would jump back
    // to the working copy.
    search.Activate();
    QCOMPARE(search.Caption(), QStringLiteral("Search songs in: Search.mdb"));
}

void SongSearchTest::previewOfAResult() {
    SongSearch search = Searcher();
    search.Search(QStringLiteral("grace"), QString());
    // Index 0 is "Amazing grace", as the hits are in title order. Its number field is "12:345",
    // and the preview shows the 12.
    search.PreviewResult(0);
    QVERIFY(search.SelectEnabled);
    QCOMPARE(search.Preview.Text(),
             QStringLiteral("12  Amazing grace  (G)\r\nBy: John Newton\r\n\r\n"
                            "Verse 1\r\nhow sweet\r\n\r\n"));
    // A new search takes the preview and Select away.
    search.Search(QStringLiteral("grace"), QString());
    QVERIFY(!search.SelectEnabled);
    QVERIFY(search.Preview.Text().isEmpty());
}

void SongSearchTest::printoutLinesInListOrderAndByNumber() {
    SongSearch search = Searcher();
    search.Search(QString(), QString());
    const QStringList heading = {"Canticorama search results. Printed on: 03-07-2026",
                                 "Search phrase: Blank  Song Key: Blank  Song file: Search", "",
                                 ""};
    // The lines follow the list of results. "Zeal" has neither number nor key and prints as its
    // bare title, and the key "G " keeps its blank inside the brackets.
    const QStringList alphabetical = {"12 Amazing grace  (G)",
                                      "Café hymn  (g)",
                                      "7  Grace alone  (C)",
                                      "40  PERCENTAGE  (E)",
                                      "3  Played through  (G )",
                                      "3  Wildcards  (D)",
                                      "Zeal"};
    QCOMPARE(search.PrintoutLines(false), heading + alphabetical);
    // The two songs without a number come first, in list order, and so do the two with the number
    // 3 among themselves. Then follow 7, 12 and 40.
    const QStringList byNumber = {"Café hymn  (g)",          "Zeal",
                                  "3  Played through  (G )", "3  Wildcards  (D)",
                                  "7  Grace alone  (C)",     "12 Amazing grace  (G)",
                                  "40  PERCENTAGE  (E)"};
    QCOMPARE(search.PrintoutLines(true), heading + byNumber);
    // The list stays whole for the next copy.
    QCOMPARE(search.Results.Count(), 7);
}

void SongSearchTest::printoutKeepsTheSearchedPhrase() {
    SongSearch search = Searcher();
    search.Search(QStringLiteral(" grace"), QStringLiteral("g"));
    // The phrase is kept as searched, with its blank, because that blank decides the hits. It is
    // trimmed for the heading alone.
    QCOMPARE(search.SearchedPhrase, QStringLiteral(" grace"));
    // The lines are optional: there are none when a song of the list cannot be read, so this is
    // checked before they are used.
    const std::optional<QStringList> lines = search.PrintoutLines(false);
    QVERIFY(lines);
    QCOMPARE(lines->value(1),
             QStringLiteral("Search phrase: grace  Song Key: g  Song file: Search"));
    QCOMPARE(lines->mid(4), QStringList{"12 Amazing grace  (G)"});
}

void SongSearchTest::unreadableFileAndMissingSong() {
    SongSearch search = Searcher();
    search.Search(QStringLiteral("grace"), QString());
    QCOMPARE(search.Results.Count(), 2);
    // The song is deleted while the window stays open.
    {
        // The inner block closes the file again before the search reads from it.
        SongFile file;
        file.Open(m_file);
        DbTable songs = file.Songs();
        // Finding the record also makes it the current one, and Delete below removes the current
        // record. A failed find must therefore end the test here.
        QVERIFY(SongFile::FindRecordId(songs,
                                       m_ids.value(QStringLiteral("Amazing grace")).toLongLong()));
        songs.Delete();
    }
    m_asked->AnswerMsgBox(vbOK);
    // Results still lists the deleted song, since the list is not refreshed. The loss shows when
    // the record itself is read.
    search.PreviewResult(0);
    QCOMPARE(m_asked->Titles(), QStringList{QStringLiteral("Song not found")});
    QVERIFY(search.Preview.Text().isEmpty());
    m_asked->AnswerMsgBox(vbOK);
    // One missing song is enough to give no lines at all, rather than a printout with a gap.
    QVERIFY(!search.PrintoutLines(false));
    // The other song still previews.
    search.PreviewResult(1);
    QVERIFY(search.Preview.Text().startsWith(QStringLiteral("7  Grace alone")));

    // A file that is not a song file: a message and no result.
    QFile garbage(m_file);
    // The content is replaced by bytes that are no database, while the search still points at the
    // same path.
    QVERIFY(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    m_asked->AnswerMsgBox(vbOK);
    search.Search(QString(), QString());
    QCOMPARE(m_asked->Titles().last(), QStringLiteral("Song file error!"));
    QVERIFY(search.Results.IsEmpty());
    QVERIFY(!search.PrintEnabled);
    search.SearchSongFileName = m_home->File(QStringLiteral("missing.mdb"));
    m_asked->AnswerMsgBox(vbOK);
    search.Search(QString(), QString());
    // Four messages in all: one for the preview, one for the printout, one for the garbage file
    // and one for the missing file.
    QCOMPARE(m_asked->Titles().size(), 4);
    // Searching must not create a database at the missing path as a side effect of opening it.
    QVERIFY(!QFile::exists(search.SearchSongFileName));
}

void SongSearchTest::printoutByNumberTwoCopies() {
    RecordingPrinter printer;
    SongSearch search = Searcher();
    search.Search(QStringLiteral("grace"), QString());
    search.PreviewResult(0);
    // Yes chooses the order by number, No the alphabetical one, and Cancel stops before the print
    // dialog.
    m_asked->AnswerMsgBox(vbYes);
    m_asked->AnswerPrint(2);
    // The return value is the number of copies printed, which the tests compare with the jobs the
    // printer finished.
    QCOMPARE(search.PrintResults(nullptr), 2);
    const QStringList copy = {"Canticorama search results. Printed on: 03-07-2026",
                              "Search phrase: grace  Song Key: Blank  Song file: Search",
                              "",
                              "",
                              "7  Grace alone  (C)",
                              "12 Amazing grace  (G)"};
    QCOMPARE(printer.EndedJobs(), 2);
    QCOMPARE(printer.Lines(0), copy);
    QCOMPARE(printer.Lines(1), copy);
    QCOMPARE(m_asked->Questions().front().title, QStringLiteral("Select sort option"));
    QCOMPARE(m_asked->Questions().front().style, int(vbYesNoCancel));
    // The list is built again: nothing chosen, nothing previewed.
    QCOMPARE(search.Results.Titles, (QStringList{"Amazing grace", "Grace alone"}));
    QVERIFY(!search.SelectEnabled);
    QVERIFY(search.Preview.Text().isEmpty());
    QVERIFY(search.PrintEnabled);
}

// Here copies is also the result expected from PrintResults: 0 for a cancel at either question as
// well as for a confirmed dialog asking for none.
void SongSearchTest::printoutFontAndCancels_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("dialogConfirmed");
    QTest::addColumn<int>("copies");
    QTest::newRow("alphabetical, one copy") << int(vbNo) << true << 1;
    QTest::newRow("no copies") << int(vbNo) << true << 0;
    QTest::newRow("order cancelled") << int(vbCancel) << false << 0;
    QTest::newRow("dialog cancelled") << int(vbYes) << false << 0;
}

void SongSearchTest::printoutFontAndCancels() {
    QFETCH(int, order);
    QFETCH(bool, dialogConfirmed);
    QFETCH(int, copies);
    RecordingPrinter printer;
    // Family, half point size and bold all differ from the printing font, so a change to any of
    // them can be seen afterwards.
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(10.5);
    font.setBold(true);
    printer.Font = font;
    SongSearch search = Searcher();
    search.Search(QStringLiteral("grace"), QString());
    search.PreviewResult(1);
    m_asked->AnswerMsgBox(order);
    // Cancelling the order means that the print dialog does not appear, so no answer is queued for
    // it.
    if (dialogConfirmed)
        m_asked->AnswerPrint(copies);
    else if (order != vbCancel)
        m_asked->AnswerCancel();
    QCOMPARE(search.PrintResults(nullptr), copies);
    QCOMPARE(printer.EndedJobs(), copies);
    if (copies) {
        QCOMPARE(printer.Lines(0).mid(4),
                 (QStringList{"12 Amazing grace  (G)", "7  Grace alone  (C)"}));
        // The page is printed in Courier New 12, not bold, whatever font the printer had before.
        const QFont printed = printer.Ended(0).lines.front().font;
        QCOMPARE(printed.family(), QStringLiteral("Courier New"));
        QCOMPARE(printed.pointSize(), 12);
        QVERIFY(!printed.bold());
    }
    // Alphabetical or not printed: the choice and the preview stay.
    QVERIFY(search.SelectEnabled);
    QVERIFY(!search.Preview.Text().isEmpty());
    // The font changes once the dialog is confirmed, even for no copies. The size comes back as a
    // whole number, 10.5 as 11.
    if (dialogConfirmed) {
        // The name and the whole size come back; bold stays off.
        QCOMPARE(printer.Font.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(printer.Font.pointSizeF(), 11.0);
        QVERIFY(!printer.Font.bold());
    } else {
        // A cancel at either question leaves the printer font untouched, half point and bold
        // included.
        QCOMPARE(printer.Font, font);
    }
}

// Three copies are asked for and the second job fails. One copy counts as printed, and a single
// message is shown, not one for each copy left.
void SongSearchTest::printerFailingOnTheSecondCopy() {
    RecordingPrinter printer;
    printer.failFromJob = 2;
    SongSearch search = Searcher();
    search.Search(QString(), QStringLiteral("g"));
    m_asked->AnswerMsgBox(vbYes);
    m_asked->AnswerPrint(3);
    m_asked->AnswerMsgBox(vbOK);
    QCOMPARE(search.PrintResults(nullptr), 1);
    QCOMPARE(printer.EndedJobs(), 1);
    // The key "g" finds two songs, and the one without a number leads the order by number.
    QCOMPARE(printer.Lines(0).mid(4), (QStringList{"Café hymn  (g)", "12 Amazing grace  (G)"}));
    QCOMPARE(m_asked->Titles(),
             (QStringList{QStringLiteral("Select sort option"), QStringLiteral("Printer error!")}));
    // The printer must have its own font again after a failure too, not the Courier New of the
    // printout.
    QCOMPARE(printer.Font.family(), QStringLiteral("Arial"));
    QCOMPARE(printer.Font.pointSize(), 12);
}

// The number is the index of the opener that hands itself over; -1 hands over none, and Select
// must then reach nobody.
void SongSearchTest::selectGoesToTheCallingWindow_data() {
    QTest::addColumn<int>("receiver");
    QTest::newRow("song editor") << 0;
    QTest::newRow("queue list editor") << 1;
    QTest::newRow("live console") << 2;
    QTest::newRow("none handed over") << -1;
}

// Select hands the song to the opener that handed itself over, and to no
// other.
void SongSearchTest::selectGoesToTheCallingWindow() {
    QFETCH(int, receiver);
    std::array<Receiver, 3> openers;
    SongSearch search = Searcher();
    search.HandSongsTo(receiver >= 0 ? &openers[size_t(receiver)] : nullptr);
    search.Search(QStringLiteral("grace"), QString());
    // Hit 1 for "grace" is "Grace alone". The song goes out as title and record ID, which the
    // receiver joins for the comparison below.
    search.Select(1);
    const QString taken =
        QStringLiteral("Grace alone|") + m_ids.value(QStringLiteral("Grace alone"));
    // All three openers are looked at, so a song delivered to the wrong one, or to several, is
    // noticed.
    for (int i = 0; i < int(openers.size()); ++i)
        QCOMPARE(openers[size_t(i)].taken, i == receiver ? QStringList{taken} : QStringList{});
    // A receiver that has gone takes nothing, and nothing fails.
    auto gone = std::make_unique<Receiver>();
    search.HandSongsTo(gone.get());
    QCOMPARE(search.Receiver(), gone.get());
    // The search does not own its receiver and must notice when it is destroyed: Receiver() turns
    // null, and the Select that follows has nobody to call.
    gone.reset();
    QVERIFY(!search.Receiver());
    search.Select(0);
}

void SongSearchTest::clearEmptiesTheList() {
    SongSearch search = Searcher();
    search.Search(QString(), QString());
    // A preview is made first so that Clear has a text and an enabled Select to take away, not
    // just a list.
    search.PreviewResult(2);
    search.Clear();
    QVERIFY(search.Results.IsEmpty());
    QVERIFY(search.Preview.Text().isEmpty());
    QVERIFY(!search.SelectEnabled);
    QVERIFY(!search.PrintEnabled);
}

// A search finding more songs than a song list shows lists as many and
// says so once a search.
void SongSearchTest::resultsBoundedAsASongList_data() {
    QTest::addColumn<int>("crowd");
    QTest::addColumn<bool>("cut");
    QTest::newRow("as many as a list shows") << ListedSongs::MaxSongs << false;
    QTest::newRow("one more") << ListedSongs::MaxSongs + 1 << true;
}

void SongSearchTest::resultsBoundedAsASongList() {
    QFETCH(int, crowd);
    QFETCH(bool, cut);
    {
        // The crowd is written by one SQL statement instead of a call for each song. The block
        // closes the database before the search opens the file.
        SQLite::Database db(m_file.toStdString(), SQLite::OPEN_READWRITE);
        // The bound number is the last k, so crowd songs are added. Titles are padded to seven
        // digits, which makes title order the same as number order, and the record IDs start at
        // 1001.
        SQLite::Statement insert(
            db, "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < ?) "
                "INSERT INTO \"Song list\"(Song, \"Record ID\") SELECT printf('Crowd %07d', k), "
                "k + 1000 FROM n");
        insert.bind(1, crowd);
        insert.exec();
    }
    // The message is expected in the cut case alone. An answer queued in the other case would be
    // left over and fail the ScriptDone check.
    if (cut)
        m_asked->AnswerMsgBox(vbOK);
    SongSearch search = Searcher();
    search.Search(QStringLiteral("crowd"), QString());
    QVERIFY(m_asked->ScriptDone());
    QCOMPARE(search.Results.Count(), ListedSongs::MaxSongs);
    // The list is cut at its end: the last title shown carries the number MaxSongs, padded like
    // the inserted ones, and the extra song after it is dropped.
    QCOMPARE(search.Results.Titles.last(),
             QStringLiteral("Crowd %1").arg(ListedSongs::MaxSongs, 7, 10, QLatin1Char('0')));
    QCOMPARE(m_asked->Titles(), cut ? QStringList{ListedSongs::CutTitle()} : QStringList());
}

QTEST_MAIN(SongSearchTest)
#include "tst_songsearch.moc"
