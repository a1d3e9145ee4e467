/*
 * Checks where a song's print format is read from and saved to, given a song file and a working
 * copy that may hold a different version of the same song. Before each run init() builds both
 * files in a fresh home. The tests then open a record through FormatSong, save or load its format,
 * and read the stored text back over a separate connection. Titles and play orders differ between
 * the two files for song 1, which shows which file an answer came from.
 */
#include "platform/DbError.h"
#include "queue/FormatSong.h"
#include "songs/SongFile.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "tests/support/TestHome.h"

#include <QFile>
#include <QTest>

using L = SongFileLayout;

namespace {
// A song file at path holding songs with these titles, record IDs from 1.
void MakeSongFile(const QString& path, const QStringList& titles) {
    // Clears away an existing file first; the false returned when there is none does not matter.
    QFile::remove(path);
    L::CreateEmpty(path, L::Version15);
    SongFile file;
    file.Open(path);
    for (const QString& title : titles) {
        SongRecord song;
        song.SetField(L::Title, title);
        song.SetField(L::Verse(1), QStringLiteral("line one\r\nline two"));
        song.SetField(L::Chorus(1), QStringLiteral("chorus"));
        // Building the play order from the title makes it differ between the files wherever the
        // titles do.
        song.SetField(L::PlayOrder, title + QStringLiteral(" order\r\n"));
        file.AddSong(song);
    }
}

// Reads the field straight from the file, past FormatSong, so a save is checked by what was
// stored. The markers in parentheses keep a missing song and a null field apart from real text,
// including the single blank saved for an empty list.
QString StoredFormat(const QString& path, qint32 recordId) {
    SongFile file;
    file.Open(path, DbConnection::ReadOnly);
    DbTable songs = file.Songs();
    if (!songs.MoveFirst() || !SongFile::FindRecordId(songs, recordId))
        return QStringLiteral("(no song)");
    return songs.Field(L::Format).isValid() ? songs.Text(L::Format) : QStringLiteral("(null)");
}
} // namespace

class FormatSongTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void chosenFile_data();
    void chosenFile();
    void savedWhereTheCallerNeedsIt_data();
    void savedWhereTheCallerNeedsIt();
    void savedFormatLoadsBack();
    void playOrderFromTheWorkingCopyForTheEditor();
    void saveAfterTheConnectionWasReleased();

private:
    std::unique_ptr<TestHome> m_home;
    QString m_songFile;
};

void FormatSongTest::init() {
    // Destroys the previous home before the next is built. Assignment alone would construct the
    // new one first and run the old destructor afterwards.
    m_home.reset();
    m_home = std::make_unique<TestHome>(false);
    m_songFile = m_home->File(QStringLiteral("songs.mdb"));
    // The song file holds songs 1 and 2; the working copy 1, 2 and a new 3.
    MakeSongFile(m_songFile, {QStringLiteral("One"), QStringLiteral("Two")});
    MakeSongFile(FormatSong::WorkingCopy(),
                 {QStringLiteral("One (edited)"), QStringLiteral("Two"), QStringLiteral("Three")});
}

// The rows use words in place of paths because Qt Test calls this function before init() has made
// the files for the row.
void FormatSongTest::chosenFile_data() {
    QTest::addColumn<QString>("path"); // "song file", "", "missing"
    QTest::addColumn<int>("recordId");
    QTest::addColumn<QString>("found"); // "song file", "working copy", ""
    QTest::addColumn<QString>("title");
    QTest::newRow("in the song file") << "song file" << 1 << "song file"
                                      << "One";
    QTest::newRow("no path: the working copy") << "" << 1 << "working copy"
                                               << "One (edited)";
    // Song 2 is titled Two in both files, so here FileName() and not the title proves which one
    // was opened.
    QTest::newRow("missing file: the working copy") << "missing" << 2 << "working copy"
                                                    << "Two";
    QTest::newRow("a new song only in the working copy") << "song file" << 3 << "working copy"
                                                         << "Three";
    // Neither file has record 9, so Open must return false after trying both.
    QTest::newRow("in neither") << "song file" << 9 << ""
                                << "";
}

void FormatSongTest::chosenFile() {
    QFETCH(QString, path);
    QFETCH(int, recordId);
    QFETCH(QString, found);
    QFETCH(QString, title);
    const QString file = path == QLatin1String("song file") ? m_songFile
                         : path.isEmpty()                   ? QString()
                                                            : m_home->File("gone.mdb");
    FormatSong song;
    QCOMPARE(song.Open(file, recordId), !found.isEmpty());
    // A failed Open leaves no song to ask about, so the remaining checks are skipped.
    if (found.isEmpty())
        return;
    QCOMPARE(song.FileName(),
             found == QLatin1String("song file") ? m_songFile : FormatSong::WorkingCopy());
    QCOMPARE(song.Song().Text(L::Title), title);
    QCOMPARE(song.RecordID(), recordId);
}

void FormatSongTest::savedWhereTheCallerNeedsIt_data() {
    QTest::addColumn<int>("recordId");
    QTest::addColumn<bool>("fromSongEditor");
    QTest::addColumn<bool>("inSongFile");
    QTest::addColumn<bool>("inWorkingCopy");
    // The song editor's save must reach both files when both hold the song. The queue list
    // editor's save leaves the working copy alone, and song 3 has no record in the song file to
    // write to.
    QTest::newRow("song editor, saved song: both") << 1 << true << true << true;
    QTest::newRow("queue list editor: the song file alone") << 1 << false << true << false;
    QTest::newRow("song editor, new song: the working copy alone") << 3 << true << false << true;
}

void FormatSongTest::savedWhereTheCallerNeedsIt() {
    QFETCH(int, recordId);
    QFETCH(bool, fromSongEditor);
    QFETCH(bool, inSongFile);
    QFETCH(bool, inWorkingCopy);
    FormatSong song;
    QVERIFY(song.Open(m_songFile, recordId));
    const PrintFormat::Components format{{QStringLiteral("Chorus 1"), true, false}};
    song.SaveFormat(format, fromSongEditor);
    // A component is stored as three lines, its label and then its two flags as True or False,
    // each ended by CR LF.
    const QString text = QStringLiteral("Chorus 1\r\nTrue\r\nFalse\r\n");
    // Song 3 is not in the song file, where StoredFormat would answer with its no-song marker.
    if (recordId != 3)
        QCOMPARE(StoredFormat(m_songFile, recordId), inSongFile ? text : QStringLiteral("(null)"));
    // Compares the truth of the match, so a false case accepts whatever else the working copy
    // holds.
    QCOMPARE(StoredFormat(FormatSong::WorkingCopy(), recordId) == text, inWorkingCopy);
    // The other songs keep theirs.
    QCOMPARE(StoredFormat(m_songFile, 2), QStringLiteral("(null)"));
}

void FormatSongTest::savedFormatLoadsBack() {
    FormatSong song;
    QVERIFY(song.Open(m_songFile, 1));
    // No saved format: the default.
    const PrintFormat::Components byDefault{{QStringLiteral("Verse 1"), true, true},
                                            {QStringLiteral("Chorus 1"), true, true}};
    QCOMPARE(song.LoadFormat(), byDefault);
    // Chorus 1 appears twice with different flags, so a format that merged equal labels or
    // reordered them would not load back the same.
    const PrintFormat::Components repeated{{QStringLiteral("Chorus 1"), true, true},
                                           {QStringLiteral("Verse 1"), false, true},
                                           {QStringLiteral("Chorus 1"), true, false}};
    song.SaveFormat(repeated, false);
    QCOMPARE(song.LoadFormat(), repeated);
    song.Close();
    // A new object has to read the format from the file, which rules out an answer remembered by
    // the first one.
    FormatSong again;
    QVERIFY(again.Open(m_songFile, 1));
    QCOMPARE(again.LoadFormat(), repeated);
    // An empty list is kept as a blank, which loads as the default.
    again.SaveFormat({}, false);
    QCOMPARE(StoredFormat(m_songFile, 1), QStringLiteral(" "));
    QCOMPARE(again.LoadFormat(), byDefault);
}

void FormatSongTest::playOrderFromTheWorkingCopyForTheEditor() {
    FormatSong song;
    QVERIFY(song.Open(m_songFile, 1));
    QCOMPARE(song.PlayOrder(false), QStringLiteral("One order\r\n"));
    // The song was opened from the song file, yet the argument true takes the play order from the
    // working copy, where the song's edited text is.
    QCOMPARE(song.PlayOrder(true), QStringLiteral("One (edited) order\r\n"));
}

void FormatSongTest::saveAfterTheConnectionWasReleased() {
    FormatSong song;
    QVERIFY(song.Open(m_songFile, 2));
    // A count of 1 belongs to the song just opened, so it also shows that init() left no
    // connection behind.
    QCOMPARE(DbConnection::OpenConnections(m_songFile), 1);
    song.ReleaseConnection();
    QCOMPARE(DbConnection::OpenConnections(m_songFile), 0);
    // No Open comes between the release and this save, so SaveFormat has to reach the file again
    // by itself, using the path and record it kept.
    song.SaveFormat({{QStringLiteral("Verse 1"), false, false}}, false);
    QCOMPARE(StoredFormat(m_songFile, 2), QStringLiteral("Verse 1\r\nFalse\r\nFalse\r\n"));
}

// Runs the tests under a QCoreApplication, with no GUI, so nothing here may create a widget.
QTEST_GUILESS_MAIN(FormatSongTest)
#include "tst_formatsong.moc"
