#include "editor/IntegrityPreview.h"
#include "editor/IntegritySong.h"
#include "editor/IntegritySongList.h"
#include "editor/IntegrityTables.h"
#include "platform/MemoryJetSource.h"
#include "songs/SongFileLayout.h"

#include <QTest>

namespace {
using L = SongFileLayout;
const QString CrLf = QStringLiteral("\r\n");

// The three tables the import reads, their fields in an order of their own so
// that a reader finding fields by position would read the wrong ones.
MemoryJetSource Database() {
    MemoryJetSource db;
    db.AddTable("SONGS", {"Key", "ID", "Title"}, {"Title", "ID"});
    db.AddTable("SONGS MISC", {"Lyric Pattern", "Copyright", "ID", "Author"});
    db.AddTable("LYRICS", {"Lyrics", "ID", "CV"}, {"ID"});
    return db;
}

void AddSong(MemoryJetSource& db, int id, const QString& title, const QString& author = "Ann",
             const QString& copyright = "2001 Hosanna", const QString& pattern = "") {
    db.AddRow("SONGS", {"G", id, title});
    db.AddRow("SONGS MISC", {pattern, copyright, id, author});
}

void AddLyric(MemoryJetSource& db, int id, const QString& code, const QString& text) {
    db.AddRow("LYRICS", {text, id, code});
}
} // namespace

class IntegrityRulesTest : public QObject {
    Q_OBJECT
private slots:
    void findFieldIndexIsExact_data();
    void findFieldIndexIsExact();
    void sameIdComparesNumbersByValue_data();
    void sameIdComparesNumbersByValue();
    void listSortedByTitleCaseBlindAndStable();
    void listLeavesOutAnIdRepeatedOnTheNextRow();
    void listFails_data();
    void listFails();
    void playOrder_data();
    void playOrder();
    void partField_data();
    void partField();
    void songReadWhole();
    void firstRowOfAPartWinsAndOtherSongsStayOut();
    void songWithoutLyricRowsOrLyricFields();
    void songNotRead_data();
    void songNotRead();
    void preview();
    void previewHeaderOnlyOrEmpty();
};

void IntegrityRulesTest::findFieldIndexIsExact_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("index");
    QTest::newRow("first") << "Key"
                           << "SONGS" << 0;
    QTest::newRow("last") << "Title"
                          << "SONGS" << 2;
    QTest::newRow("name with a blank") << "Lyric Pattern"
                                       << "SONGS MISC" << 0;
    QTest::newRow("letter case counts") << "title"
                                        << "SONGS" << -1;
    QTest::newRow("no such field") << "Tempo"
                                   << "SONGS" << -1;
    QTest::newRow("no such table") << "ID"
                                   << "songs" << -1;
}

void IntegrityRulesTest::findFieldIndexIsExact() {
    QFETCH(QString, field);
    QFETCH(QString, table);
    QFETCH(int, index);
    QCOMPARE(IntegrityTables::FindFieldIndex(Database(), field, table), index);
}

void IntegrityRulesTest::sameIdComparesNumbersByValue_data() {
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("number and text") << QVariant(7) << QVariant("7") << true;
    QTest::newRow("leading blank") << QVariant(" 7") << QVariant("7") << true;
    QTest::newRow("leading zero") << QVariant("07") << QVariant("7") << true;
    QTest::newRow("different") << QVariant(7) << QVariant(71) << false;
    QTest::newRow("texts") << QVariant("A1") << QVariant("A1") << true;
    QTest::newRow("text and number") << QVariant("A1") << QVariant(1) << false;
    QTest::newRow("null") << QVariant() << QVariant("0") << false;
}

void IntegrityRulesTest::sameIdComparesNumbersByValue() {
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(bool, same);
    QCOMPARE(IntegrityTables::SameId(a, b), same);
}

void IntegrityRulesTest::listSortedByTitleCaseBlindAndStable() {
    MemoryJetSource db = Database();
    AddSong(db, 3, "come, now is the time");
    AddSong(db, 1, "Amazing love");
    AddSong(db, 5, "Come, Now Is The Time");
    AddSong(db, 2, "Blessed be your name");
    AddSong(db, 4, "amazing Grace");
    const std::optional<IntegritySongList> list = IntegritySongList::Read(db);
    QVERIFY(list);
    QCOMPARE(list->titles, QStringList({"amazing Grace", "Amazing love", "Blessed be your name",
                                        "come, now is the time", "Come, Now Is The Time"}));
    QCOMPARE(list->ids, QStringList({"4", "1", "2", "3", "5"}));
}

void IntegrityRulesTest::listLeavesOutAnIdRepeatedOnTheNextRow() {
    MemoryJetSource db = Database();
    AddSong(db, 9, "Holy");
    AddSong(db, 9, "Holy");
    AddSong(db, 4, "Here I am");
    AddSong(db, 9, "Ancient"); // the same ID, but not next to the others in title order
    AddSong(db, 0, "A first"); // an ID 0 is a song like any other
    const std::optional<IntegritySongList> list = IntegritySongList::Read(db);
    QVERIFY(list);
    QCOMPARE(list->titles, QStringList({"A first", "Ancient", "Here I am", "Holy"}));
    QCOMPARE(list->ids, QStringList({"0", "9", "4", "9"}));
}

void IntegrityRulesTest::listFails_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("no SONGS table") << "table";
    QTest::newRow("no Title index") << "index";
    QTest::newRow("no ID field") << "field";
    QTest::newRow("a row without a title") << "title";
    QTest::newRow("a row without an ID") << "id";
    QTest::newRow("unreadable rows") << "rows";
}

void IntegrityRulesTest::listFails() {
    QFETCH(QString, fault);
    MemoryJetSource db;
    const QStringList indexes = fault == "index" ? QStringList{"ID"} : QStringList{"Title", "ID"};
    const QStringList fields =
        fault == "field" ? QStringList{"Title", "Id"} : QStringList{"Title", "ID"};
    if (fault != "table")
        db.AddTable("SONGS", fields, indexes);
    db.AddRow("SONGS", {"Holy", 1});
    if (fault == "title")
        db.AddRow("SONGS", {QVariant(), 2});
    if (fault == "id")
        db.AddRow("SONGS", {"Lord", QVariant()});
    if (fault == "rows")
        db.BreakTable("SONGS");
    QVERIFY(!IntegritySongList::Read(db));
}

void IntegrityRulesTest::playOrder_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("order");
    QTest::newRow("commas and blanks") << "V1, C1, V2, C1"
                                       << "Verse 1\r\nChorus 1\r\nVerse 2\r\nChorus 1\r\n";
    QTest::newRow("a letter alone") << "V1 C V2"
                                    << "Verse 1\r\nChorus \r\nVerse 2\r\n";
    QTest::newRow("lower case") << "v1 b1"
                                << "Verse 1\r\nBridge 1\r\n";
    QTest::newRow("t") << "t"
                       << "";
    QTest::newRow("T among parts") << "V1 T C1"
                                   << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("other letters stay") << "V1 X2"
                                        << "Verse 1\r\nX2\r\n";
}

void IntegrityRulesTest::playOrder() {
    QFETCH(QString, pattern);
    QFETCH(QString, order);
    QCOMPARE(IntegritySong::PlayOrder(pattern), order);
}

void IntegrityRulesTest::partField_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("field");
    QTest::newRow("V1") << "V1" << L::Verse(1);
    QTest::newRow("V12") << "V12" << L::Verse(12);
    QTest::newRow("C5") << "C5" << L::Chorus(5);
    QTest::newRow("B1") << "B1" << L::Bridge(1);
    QTest::newRow("blank before the number") << "C 2" << L::Chorus(2);
    QTest::newRow("text after the number") << "V3a" << L::Verse(3);
    QTest::newRow("V13") << "V13" << -1;
    QTest::newRow("C6") << "C6" << -1;
    QTest::newRow("B6") << "B6" << -1;
    QTest::newRow("V0") << "V0" << -1;
    QTest::newRow("V") << "V" << -1;
    QTest::newRow("v1") << "v1" << -1;
    QTest::newRow("other letter") << "T1" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("huge number") << "V99999999999999999999" << -1;
}

void IntegrityRulesTest::partField() {
    QFETCH(QString, code);
    QFETCH(int, field);
    QCOMPARE(IntegritySong::PartField(code), field);
}

void IntegrityRulesTest::songReadWhole() {
    MemoryJetSource db = Database();
    const QString longTitle = QString(60, QLatin1Char('t'));
    AddSong(db, 8, longTitle, QString(55, QLatin1Char('a')), "1998 Hosanna! Music", "V1, C1, V2");
    AddLyric(db, 8, "V1", "First verse");
    AddLyric(db, 8, "C1", "The chorus");
    AddLyric(db, 8, "V2", "Second verse");
    AddLyric(db, 8, "B2", "A bridge");
    const std::optional<IntegritySong> song = IntegritySong::Read(db, "8");
    QVERIFY(song);
    QCOMPARE(song->title, longTitle.left(50));
    QCOMPARE(song->author, QString(50, QLatin1Char('a')));
    QCOMPARE(song->publisher, QStringLiteral("1998 Hosanna! Music"));
    QCOMPARE(song->playOrder, QStringLiteral("Verse 1\r\nChorus 1\r\nVerse 2\r\n"));
    const QMap<int, QString> parts{{L::Verse(1), "First verse"},
                                   {L::Chorus(1), "The chorus"},
                                   {L::Verse(2), "Second verse"},
                                   {L::Bridge(2), "A bridge"}};
    QCOMPARE(song->parts, parts);
}

void IntegrityRulesTest::firstRowOfAPartWinsAndOtherSongsStayOut() {
    MemoryJetSource db = Database();
    AddSong(db, 1, "Other song");
    AddSong(db, 2, "Holy");
    AddLyric(db, 1, "V1", "Not this one");
    AddLyric(db, 2, "V1", "First V1");
    AddLyric(db, 2, "V13", "Too far");
    AddLyric(db, 2, "v2", "Lower case");
    AddLyric(db, 2, "V1", "Second V1");
    AddLyric(db, 1, "C1", "Nor this");
    AddLyric(db, 2, "C1", "Chorus after another song's row");
    const std::optional<IntegritySong> song = IntegritySong::Read(db, "2");
    QVERIFY(song);
    const QMap<int, QString> parts{{L::Verse(1), "First V1"},
                                   {L::Chorus(1), "Chorus after another song's row"}};
    QCOMPARE(song->parts, parts);
}

void IntegrityRulesTest::songWithoutLyricRowsOrLyricFields() {
    MemoryJetSource db = Database();
    AddSong(db, 3, "Quiet", "Bo", "2004 Vineyard", "V1");
    std::optional<IntegritySong> song = IntegritySong::Read(db, "3");
    QVERIFY(song);
    QCOMPARE(song->title, QStringLiteral("Quiet"));
    QCOMPARE(song->playOrder, QStringLiteral("Verse 1\r\n"));
    QVERIFY(song->parts.isEmpty());

    // A "LYRICS" table whose fields are not there gives a song without lyrics.
    MemoryJetSource odd;
    odd.AddTable("SONGS", {"Title", "ID"}, {"Title"});
    odd.AddTable("SONGS MISC", {"ID", "Author", "Copyright", "Lyric Pattern"});
    odd.AddTable("LYRICS", {"ID", "Text"}, {"ID"});
    odd.AddRow("SONGS", {"Quiet", 3});
    odd.AddRow("SONGS MISC", {3});
    odd.AddRow("LYRICS", {3, "V1"});
    song = IntegritySong::Read(odd, "3");
    QVERIFY(song);
    QCOMPARE(song->author, QString());
    QCOMPARE(song->publisher, QString());
    QVERIFY(song->parts.isEmpty());
}

void IntegrityRulesTest::songNotRead_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("no SONGS row") << "songs row";
    QTest::newRow("no SONGS MISC row") << "misc row";
    QTest::newRow("no title") << "title";
    QTest::newRow("no SONGS MISC table") << "misc table";
    QTest::newRow("no LYRICS table") << "lyrics table";
    QTest::newRow("no LYRICS index ID") << "lyrics index";
    QTest::newRow("no Lyric Pattern field") << "pattern field";
}

void IntegrityRulesTest::songNotRead() {
    QFETCH(QString, fault);
    MemoryJetSource db;
    db.AddTable("SONGS", {"Title", "ID"}, {"Title"});
    if (fault != "misc table") {
        db.AddTable("SONGS MISC", {"ID", "Author", "Copyright",
                                   fault == "pattern field" ? "Pattern" : "Lyric Pattern"});
    }
    if (fault != "lyrics table")
        db.AddTable("LYRICS", {"ID", "CV", "Lyrics"},
                    fault == "lyrics index" ? QStringList() : QStringList{"ID"});
    if (fault != "songs row")
        db.AddRow("SONGS", {fault == "title" ? QVariant() : QVariant("Holy"), 5});
    if (fault != "misc row")
        db.AddRow("SONGS MISC", {5, "Ann", "2000", "V1"});
    else
        db.AddRow("SONGS MISC", {6, "Ann", "2000", "V1"});
    db.AddRow("LYRICS", {5, "V1", "Holy, holy"});
    QVERIFY(!IntegritySong::Read(db, "5"));
}

void IntegrityRulesTest::preview() {
    MemoryJetSource db = Database();
    AddSong(db, 4, "Holy", QString(), "1990 Maranatha");
    AddLyric(db, 4, "V1", "Holy, holy");
    AddLyric(db, 9, "V1", "Another song");
    AddLyric(db, 4, "V1", "Holy again");
    AddLyric(db, 4, "X7", "Any code shows");
    QCOMPARE(IntegrityPreview::Text(db, "Holy (listed)", "4"),
             "Holy (listed)" + CrLf + "By: " + CrLf + "Copyright: 1990 Maranatha" + CrLf + CrLf +
                 "V1" + CrLf + "Holy, holy" + CrLf + CrLf + "V1" + CrLf + "Holy again" + CrLf +
                 CrLf + "X7" + CrLf + "Any code shows" + CrLf + CrLf);
}

void IntegrityRulesTest::previewHeaderOnlyOrEmpty() {
    MemoryJetSource db = Database();
    AddSong(db, 4, "Holy", "Ann", "1990");
    db.AddRow("SONGS", {"G", 5, "No misc row"});
    QCOMPARE(IntegrityPreview::Text(db, "Holy", "4"),
             "Holy" + CrLf + "By: Ann" + CrLf + "Copyright: 1990" + CrLf + CrLf);
    QCOMPARE(IntegrityPreview::Text(db, "No misc row", "5"), QString());

    MemoryJetSource noIndex;
    noIndex.AddTable("SONGS MISC", {"ID", "Author", "Copyright"});
    noIndex.AddTable("LYRICS", {"ID", "CV", "Lyrics"});
    noIndex.AddRow("SONGS MISC", {4, "Ann", "1990"});
    QCOMPARE(IntegrityPreview::Text(noIndex, "Holy", "4"), QString());
}

QTEST_GUILESS_MAIN(IntegrityRulesTest)
#include "tst_integrityrules.moc"
