#include "editor/SearchMatch.h"
#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "songs/SongFile.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "songs/SongSearchText.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The search over the song file's text held in memory answers exactly as the
// search that reads the file, for every phrase and key, and after every
// change to the file, whoever made it.
namespace {
using L = SongFileLayout;

struct MemorySong {
    QString title;
    QString key;
    QMap<int, QString> more;
};

// Songs whose texts lower in ways plain ASCII does not, stored out of title
// order, with titles that differ in case alone.
const QList<MemorySong>& MemorySongs() {
    static const QList<MemorySong> songs = {
        {"grace alone", "C", {{L::Verse(1), "Only by FAITH"}}},
        {"Café hymn", "É", {{L::Verse(1), "Élan vital\r\nÉCOLE"}}},
        {"İstanbul", "g", {{L::Verse(2), "Straße"}, {L::Author, "ǅemal"}}},
        {"Grace alone", "G", {{L::Author, "John Newton"}}},
        {"Split", "", {{L::Verse(1), "Hallelu"}, {L::Verse(2), "jah"}}},
        {"", "", {}},
        {"Zeal", "g ", {{L::ShowInfoOn, "Chorus 2"}, {L::Copyright, "verse year"}}},
        {"Σοφία", "", {{L::Chorus(5), "ΌΛΟΙ ΜΑΖΊ"}, {L::Bridge(5), "100% it's_here"}}},
    };
    return songs;
}

SongRecord MemoryRecord(const MemorySong& s) {
    SongRecord song;
    song.SetField(L::Title, s.title);
    song.SetField(L::Key, s.key);
    song.SetField(L::SongNumber, s.title.isEmpty() ? QString() : QStringLiteral("12:345"));
    for (auto it = s.more.begin(); it != s.more.end(); ++it)
        song.SetField(it.key(), it.value());
    return song;
}

// The search as it reads the file.
SearchResults FromFile(const QString& path, const QString& phrase, const QString& key) {
    SongFile file;
    file.Open(path, DbConnection::ReadOnly);
    return SearchMatch(phrase, key).Find(file.Songs(DbTable::StoredOrder));
}

SearchResults FromMemory(const QString& path, const QString& phrase, const QString& key) {
    return SearchMatch(phrase, key).Find(*SongSearchText::Current(path));
}

// One edit of the first song whose title is title, through a connection
// of this program.
void EditSong(const QString& path, const QString& title, int field, const QString& value) {
    DbConnection db;
    db.Open(path);
    DbTable songs(db, L::SongTable());
    for (bool more = songs.MoveFirst(); more; more = songs.MoveNext())
        if (songs.Text(L::Title) == title) {
            songs.Edit();
            songs.SetField(field, value);
            songs.Update();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no song ") + title));
}
} // namespace

class MemorySearchTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void answersAsTheFile_data();
    void answersAsTheFile();
    void followsEveryChange();
    void phrasesOnlyTheFileAnswers();

private:
    void CompareBoth(const char* when, const QStringList& phrases);
    QTemporaryDir m_dir;
    QString m_file;
};

void MemorySearchTest::init() {
    m_file = m_dir.filePath(QStringLiteral("Memory.mdb"));
    QFile::remove(m_file);
    L::CreateEmpty(m_file, L::Version15);
    SongFile file;
    file.Open(m_file);
    for (const MemorySong& song : MemorySongs())
        file.AddSong(MemoryRecord(song));
}

void MemorySearchTest::cleanup() {
    SongSearchText::Drop();
}

void MemorySearchTest::answersAsTheFile_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("found");
    QTest::newRow("every song") << ""
                                << "" << 8;
    QTest::newRow("case") << "GRACE"
                          << "" << 2;
    QTest::newRow("capital accent") << "CAFÉ"
                                    << "" << 1;
    QTest::newRow("accent at a line's start") << "école"
                                              << "" << 1;
    QTest::newRow("across a line end") << "vital\r\né"
                                       << "" << 1;
    QTest::newRow("dotted capital I lowers longer") << "i̇stanbul"
                                                    << "" << 1;
    QTest::newRow("dotted capital I typed") << "İSTANBUL"
                                            << "" << 1;
    QTest::newRow("sharp s is not ss") << "STRASSE"
                                       << "" << 0;
    QTest::newRow("sharp s") << "straße"
                             << "" << 1;
    QTest::newRow("title-case digraph") << "ǆemal"
                                        << "" << 1;
    QTest::newRow("Greek with accents") << "όλοι μαζί"
                                        << "" << 1;
    QTest::newRow("final sigma") << "σοφία"
                                 << "" << 1;
    QTest::newRow("not across two fields") << "hallelujah"
                                           << "" << 0;
    QTest::newRow("second of two fields") << "jah"
                                          << "" << 1;
    QTest::newRow("not the copyright") << "year"
                                       << "" << 0;
    QTest::newRow("show-information value") << "chorus 2"
                                            << "" << 1;
    QTest::newRow("song number field") << "12:3"
                                       << "" << 7;
    QTest::newRow("no wildcards") << "%"
                                  << "" << 1;
    QTest::newRow("underscore") << "s_h"
                                << "" << 1;
    QTest::newRow("a blank alone") << " "
                                   << "" << 5;
    QTest::newRow("key in any case") << ""
                                     << "G" << 2;
    QTest::newRow("key with a blank") << ""
                                      << "G " << 1;
    QTest::newRow("accented key") << ""
                                  << "é" << 1;
    QTest::newRow("phrase and key") << "grace"
                                    << "c" << 1;
    QTest::newRow("key no song has") << ""
                                     << "x" << 0;
    QTest::newRow("nothing") << "absent words"
                             << "" << 0;
}

void MemorySearchTest::answersAsTheFile() {
    QFETCH(QString, phrase);
    QFETCH(QString, key);
    QFETCH(int, found);
    QVERIFY(SearchMatch(phrase, key).AnswersFromMemory());
    const SearchResults file = FromFile(m_file, phrase, key);
    const SearchResults memory = FromMemory(m_file, phrase, key);
    QCOMPARE(memory.Titles, file.Titles);
    QCOMPARE(memory.RecordIds, file.RecordIds);
    QCOMPARE(memory.SongNumbers, file.SongNumbers);
    QCOMPARE(memory.Count(), found);
}

void MemorySearchTest::CompareBoth(const char* when, const QStringList& phrases) {
    for (const QString& phrase : phrases) {
        const SearchResults file = FromFile(m_file, phrase, QString());
        const SearchResults memory = FromMemory(m_file, phrase, QString());
        if (memory.Titles != file.Titles || memory.RecordIds != file.RecordIds)
            QFAIL(qPrintable(QStringLiteral("%1, \"%2\": memory %3, file %4")
                                 .arg(QLatin1String(when), phrase,
                                      memory.Titles.join(QLatin1Char('|')),
                                      file.Titles.join(QLatin1Char('|')))));
    }
}

void MemorySearchTest::followsEveryChange() {
    const QStringList phrases = {QString(), QStringLiteral("grace"), QStringLiteral("faith"),
                                 QStringLiteral("hope"), QStringLiteral("love")};
    CompareBoth("at first", phrases);
    // Nothing changed: the copy held answers again.
    const auto held = SongSearchText::Current(m_file);
    QCOMPARE(SongSearchText::Current(m_file), held);

    EditSong(m_file, QStringLiteral("grace alone"), L::Verse(1), QStringLiteral("Only by hope"));
    CompareBoth("a song changed", phrases);
    // A change of the same length, which leaves the file's size as it was.
    EditSong(m_file, QStringLiteral("grace alone"), L::Verse(1), QStringLiteral("Only by love"));
    CompareBoth("a song changed within its length", phrases);
    {
        SongFile file;
        file.Open(m_file);
        file.AddSong(MemoryRecord({QStringLiteral("Hope"), QString(), {}}));
    }
    CompareBoth("a song added", phrases);
    {
        DbConnection db;
        db.Open(m_file);
        DbTable songs(db, L::SongTable());
        QVERIFY(songs.MoveFirst());
        songs.Delete();
    }
    CompareBoth("a song deleted", phrases);

    // Read ahead, then changed before the search: the search sees the change.
    SongSearchText::Prefetch(m_file);
    EditSong(m_file, QStringLiteral("Zeal"), L::Verse(3), QStringLiteral("Faith and love"));
    CompareBoth("changed while read ahead", phrases);

    // Another program writes the file.
    const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite.isEmpty())
        QSKIP("sqlite3 is not installed");
    SongSearchText::Current(m_file);
    QCOMPARE(QProcess::execute(sqlite, {m_file, QStringLiteral("UPDATE \"Song list\" SET "
                                                               "Song = 'Faith' WHERE Song = "
                                                               "'Zeal'")}),
             0);
    CompareBoth("another program wrote it", phrases);
    // Another program puts another file in its place, of the same size.
    const QString other = m_dir.filePath(QStringLiteral("Other.mdb"));
    QFile::remove(other);
    QVERIFY(QFile::copy(m_file, other));
    QCOMPARE(QProcess::execute(sqlite, {other, QStringLiteral("UPDATE \"Song list\" SET "
                                                              "Song = 'Love' WHERE Song = "
                                                              "'Faith'")}),
             0);
    SongSearchText::Current(m_file);
    QVERIFY(QFile::remove(m_file));
    QVERIFY(QFile::rename(other, m_file));
    CompareBoth("another file put in its place", phrases);
}

void MemorySearchTest::phrasesOnlyTheFileAnswers() {
    // A NUL parts the fields in memory, and half a surrogate pair is no text.
    QVERIFY(!SearchMatch(QString(QChar(0)), QString()).AnswersFromMemory());
    QVERIFY(!SearchMatch(QString(QChar(0xd800)), QString()).AnswersFromMemory());
    QVERIFY(!SearchMatch(QString(), QString(QChar(0xdc00))).AnswersFromMemory());
}

QTEST_GUILESS_MAIN(MemorySearchTest)
#include "tst_memorysearch.moc"
