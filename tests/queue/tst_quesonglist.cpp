/*
 * Checks song lists filled from a song file on disk, the category choices offered for it, and the
 * number and text view of a single song. QTest runs initTestCase once before the other slots; it
 * writes a song file and a category file into a temporary directory, and the list and category
 * tests then read them. The songs stored there, and the order they are added in, fix the titles,
 * ids and numbers expected further down.
 */
#include "queue/QueSongList.h"
#include "songs/SongFile.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using L = SongFileLayout;

namespace {
SongRecord Song(const QString& title, const QString& number = {}, const QString& category = {}) {
    SongRecord song;
    song.SetField(L::Title, title);
    song.SetField(L::SongNumber, number);
    song.SetField(L::Category, category);
    return song;
}

// A category file of 72 lines: category 1 "Praise" with sub-categories
// "Fast" and "Slow", category 2 "Not defined" with a named sub-category,
// category 3 "Prayer", the rest free.
void WriteCategories(const QString& path) {
    QStringList lines;
    for (int k = 0; k < 12; ++k)
        for (int i = 0; i < 6; ++i)
            lines << QStringLiteral("Not defined");
    lines[0] = QStringLiteral("Praise");
    lines[1] = QStringLiteral("Fast");
    lines[2] = QStringLiteral("Slow");
    lines[7] = QStringLiteral("Hidden");
    lines[12] = QStringLiteral("Prayer");
    QFile f(path);
    // On failure QVERIFY returns without a value, so a helper that uses it must return void.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
}
} // namespace

class QueSongListTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void songNumberAndViewStart_data();
    void songNumberAndViewStart();
    void songViewParts();
    void fillAllAndByCategory_data();
    void fillAllAndByCategory();
    void categoryEntries();
    void aFileWithoutSongsFails();

private:
    // The directory and the files in it are removed when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_file;
};

void QueSongListTest::initTestCase() {
    m_file = m_dir.filePath(QStringLiteral("Songs.mdb"));
    L::CreateEmpty(m_file, L::Version15);
    SongFile file;
    file.Open(m_file);
    // Record ids follow the order of adding: Zion is 1, alleluia 2, Be Still 3 and Our Father 4.
    // Reordering these calls breaks the ids expected by the fill tests.
    file.AddSong(Song(QStringLiteral("Zion"), QStringLiteral("12:345"), QStringLiteral("Praise")));
    file.AddSong(
        Song(QStringLiteral("alleluia"), QStringLiteral("7"), QStringLiteral(" Praise : Fast")));
    file.AddSong(Song(QStringLiteral("Be Still"), QString(), QStringLiteral(" Praise : Slow")));
    file.AddSong(
        Song(QStringLiteral("Our Father"), QStringLiteral(":99"), QStringLiteral("Prayer")));
    file.Close();
    // The category file shares the base name of Songs.mdb, which is how categoryEntries gets it
    // without passing a category path.
    WriteCategories(m_dir.filePath(QStringLiteral("Songs.cat")));
}

void QueSongListTest::songNumberAndViewStart_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("viewStart");
    // The number is what stands before the colon. A field without a colon puts two spaces before
    // the title, a field with one puts a single space, even when the number is empty as in ":345",
    // and an empty field puts none.
    QTest::newRow("12") << "12"
                        << "12"
                        << "12  Amazing Grace\r\n";
    QTest::newRow("12:345") << "12:345"
                            << "12"
                            << "12 Amazing Grace\r\n";
    QTest::newRow(":345") << ":345"
                          << ""
                          << " Amazing Grace\r\n";
    QTest::newRow("empty") << ""
                           << ""
                           << "Amazing Grace\r\n";
}

void QueSongListTest::songNumberAndViewStart() {
    QFETCH(QString, field);
    QFETCH(QString, number);
    QFETCH(QString, viewStart);
    QCOMPARE(QueSongList::SongNumberOf(field), number);
    SongRecord song = Song(QStringLiteral("Amazing Grace"), field);
    // Only the start of the view is compared here; the second argument prints the whole view when
    // the check fails.
    QVERIFY2(QueSongList::SongView(song).startsWith(viewStart),
             qPrintable(QueSongList::SongView(song)));
}

void QueSongListTest::songViewParts() {
    SongRecord song = Song(QStringLiteral("Hymn"), QString(), QStringLiteral(" Praise : Slow"));
    song.SetField(L::Key, QStringLiteral("G"));
    song.SetField(L::Author, QStringLiteral("I. Watts"));
    song.SetField(L::Verse(1), QStringLiteral("one"));
    song.SetField(L::Verse(3), QStringLiteral("three"));
    song.SetField(L::Chorus(1), QStringLiteral("chorus"));
    song.SetField(L::Bridge(2), QStringLiteral("bridge"));
    song.SetField(L::Publisher, QStringLiteral("Public Domain"));
    // Parts without text, such as Verse 2, are skipped, and each printed part ends with a blank
    // line. The category keeps its stored leading space, and the publisher line comes last without
    // a line end.
    QCOMPARE(QueSongList::SongView(song),
             QStringLiteral("Hymn  (G)\r\n Praise : Slow\r\nBy: I. Watts\r\n\r\n"
                            "Verse 1\r\none\r\n\r\nVerse 3\r\nthree\r\n\r\n"
                            "Chorus 1\r\nchorus\r\n\r\nBridge 2\r\nbridge\r\n\r\n"
                            "\r\n Public Domain"));
}

void QueSongListTest::fillAllAndByCategory_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("numbers");
    // The three lists run in parallel, one index per song. Sorting ignores letter case, since
    // "alleluia" comes before "Be Still". The full fill puts a space before each id, while the
    // fills by category, "All songs" included, do not.
    QTest::newRow("full fill") << QString()
                               << QStringList{"alleluia", "Be Still", "Our Father", "Zion"}
                               << QStringList{" 2", " 3", " 4", " 1"}
                               << QStringList{"7", "", "", "12"};
    QTest::newRow("All songs") << "All songs"
                               << QStringList{"alleluia", "Be Still", "Our Father", "Zion"}
                               << QStringList{"2", "3", "4", "1"} << QStringList{"7", "", "", "12"};
    QTest::newRow("a main category takes its sub-categories")
        << "Praise" << QStringList{"alleluia", "Be Still", "Zion"} << QStringList{"2", "3", "1"}
        << QStringList{"7", "", "12"};
    // The category is given as the list of choices shows it, with two leading spaces, yet it must
    // match the song stored with one.
    QTest::newRow("a sub-category")
        << "  Praise : Slow" << QStringList{"Be Still"} << QStringList{"3"} << QStringList{""};
}

void QueSongListTest::fillAllAndByCategory() {
    QFETCH(QString, category);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, numbers);
    QueSongList list;
    // An empty category column selects the full fill; it is not passed on as a category name.
    if (category.isEmpty())
        list.FillAll(m_file);
    else
        list.FillCategory(m_file, category);
    QCOMPARE(list.titles, titles);
    QCOMPARE(list.recordIds, ids);
    QCOMPARE(list.numbers, numbers);
}

void QueSongListTest::categoryEntries() {
    QStringList entries;
    QVERIFY(QueSongList::CategoryEntries(m_file, QString(), &entries));
    // "Hidden" is absent although it has a name, because its main category is "Not defined".
    QCOMPARE(entries,
             (QStringList{"All songs", "Praise", "  Praise : Fast", "  Praise : Slow", "Prayer"}));
    // Without a category file of its own the template's serve; without
    // either only "All songs" is offered.
    const QString other = m_dir.filePath(QStringLiteral("Other.mdb"));
    // Other.mdb is never created, so the entries come from the category file alone.
    QVERIFY(
        QueSongList::CategoryEntries(other, m_dir.filePath(QStringLiteral("Songs.cat")), &entries));
    QCOMPARE(entries.size(), 5);
    QVERIFY(
        !QueSongList::CategoryEntries(other, m_dir.filePath(QStringLiteral("none.cat")), &entries));
    // The call returns false but still replaces the five entries left from before with this single
    // one.
    QCOMPARE(entries, QStringList{QStringLiteral("All songs")});
}

void QueSongListTest::aFileWithoutSongsFails() {
    const QString empty = m_dir.filePath(QStringLiteral("Empty.mdb"));
    L::CreateEmpty(empty, L::Version15);
    QueSongList list;
    // A file with the right layout but no songs throws, just as a missing file does, so callers
    // must be ready for an exception in both cases.
    QVERIFY_THROWS_EXCEPTION(std::exception, list.FillAll(empty));
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             list.FillAll(m_dir.filePath(QStringLiteral("missing.mdb"))));
}

// The generated main creates a core application object without a user interface.
QTEST_GUILESS_MAIN(QueSongListTest)
#include "tst_quesonglist.moc"
