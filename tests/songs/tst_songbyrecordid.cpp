/*
 * Tests reading one song by its record ID, from a path or through a SongFile of the caller's, and
 * the reason given when that fails. read() builds a file of the kind its row names, then checks
 * result, detail text, open connections and unchanged bytes. readForShowingIsCut() compares the
 * shortened reading of long fields with the whole one. Each row works on its own file in a shared
 * temporary folder, named after the row.
 */
#include "platform/DbConnection.h"
#include "songs/SongByRecordId.h"
#include "songs/SongFile.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>

using Failure = SongByRecordId::Failure;
// Makes the enum known to QVariant, so that it can be a column of the test data.
Q_DECLARE_METATYPE(Failure)

namespace {
using L = SongFileLayout;

// Songs "One", "Two", "Three" under record IDs 1 to 3.
void WriteSongs(const QString& path) {
    // The layout has to exist before SongFile opens the path; the songs then get their IDs in the
    // order they are added.
    L::CreateEmpty(path, L::Version15);
    SongFile file;
    file.Open(path);
    for (const char* title : {"One", "Two", "Three"}) {
        SongRecord song;
        song.SetField(L::Title, QString::fromLatin1(title));
        file.AddSong(song);
    }
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // QVERIFY returns from this helper only. The test is marked as failed, but the caller goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void Sql(const QString& path, const char* statements) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(statements);
}

// A song file whose first page (the schema) is whole and every later one
// overwritten: it opens, and reading its songs fails.
void DamageSongPages(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(100);
    // SQLite keeps its page size in bytes 16 and 17 of the header, high byte first: 0x10 0x00
    // gives 4096. The value 1 stands for 65536, which two bytes can't hold.
    int pageSize = (quint8(header[16]) << 8) | quint8(header[17]);
    if (pageSize == 1)
        pageSize = 65536;
    const qint64 size = file.size();
    // With a single page there would be nothing after the schema to damage.
    QVERIFY(size > pageSize);
    QVERIFY(file.seek(pageSize));
    // Exactly the rest of the file is overwritten, so its length still agrees with the header and
    // only the contents of the pages are wrong.
    file.write(QByteArray(size - pageSize, '\xA5'));
}
} // namespace

class SongByRecordIdTest : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void readForShowingIsCut_data();
    void readForShowingIsCut();

private:
    QTemporaryDir m_dir;
};

void SongByRecordIdTest::read_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("recordId");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("title");
    const auto row = [](const char* name, const char* kind, const QVariant& id, Failure failure,
                        const char* title = "") {
        QTest::newRow(name) << QString::fromLatin1(kind) << id << failure
                            << QString::fromLatin1(title);
    };
    row("found by number", "songs", qint64(2), Failure::None, "Two");
    // The ID is compared as a number: " 03" finds record 3 despite the blank and the leading zero.
    row("found by a text ID as older files store it", "songs", QStringLiteral(" 03"), Failure::None,
        "Three");
    row("missing record", "songs", qint64(9), Failure::NoSuchRecord);
    row("a text that is no number", "songs", QStringLiteral("x"), Failure::NoSuchRecord);
    row("missing file", "missing", qint64(1), Failure::CannotOpen);
    row("no path at all", "empty path", qint64(1), Failure::CannotOpen);
    row("a folder", "folder", qint64(1), Failure::CannotOpen);
    // From here on the path can be opened as a file but holds no readable song list, which is
    // reported differently from a path that can't be opened at all.
    row("a text file", "text", qint64(1), Failure::NotSongFile);
    row("a Jet song file", "jet", qint64(1), Failure::NotSongFile);
    row("an empty file", "empty", qint64(1), Failure::NotSongFile);
    row("a database without a song list", "other database", qint64(1), Failure::NotSongFile);
    row("a song list without record IDs", "narrow song list", qint64(1), Failure::NotSongFile);
    row("damaged song pages", "damaged", qint64(1), Failure::NotSongFile);
}

void SongByRecordIdTest::read() {
    QFETCH(QString, kind);
    QFETCH(QVariant, recordId);
    QFETCH(Failure, failure);
    QFETCH(QString, title);
    // The row's name makes the path unique, so no row finds a file that another one wrote.
    QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".mdb");
    if (kind == QLatin1String("songs")) {
        WriteSongs(path);
    } else if (kind == QLatin1String("empty path")) {
        path.clear();
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("text")) {
        WriteBytes(path, "Title,Author\r\nOne,Someone\r\n");
    } else if (kind == QLatin1String("jet")) {
        QByteArray jet(4096, '\0');
        // The length is passed because the bytes contain zeros, at which a plain C string would
        // end.
        jet.replace(0, 4, QByteArray("\x00\x01\x00\x00", 4));
        jet.replace(4, 15, "Standard Jet DB");
        WriteBytes(path, jet);
    } else if (kind == QLatin1String("empty")) {
        WriteBytes(path, QByteArray());
    } else if (kind == QLatin1String("other database")) {
        // The columns are right but the table has another name, so the table name alone must
        // decide.
        Sql(path, "CREATE TABLE \"Songs\" (Title TEXT, \"Record ID\" INTEGER);"
                  "INSERT INTO \"Songs\" VALUES ('One', 1);");
    } else if (kind == QLatin1String("narrow song list")) {
        Sql(path, "CREATE TABLE \"Song list\" (Title TEXT);"
                  "INSERT INTO \"Song list\" VALUES ('One');");
    } else if (kind == QLatin1String("damaged")) {
        WriteSongs(path);
        DamageSongPages(path);
    }
    // Stays empty when there is no file to open, as for the missing path and the folder.
    QByteArray before;
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        before = file.readAll();

    const SongByRecordId read = SongByRecordId::Read(path, recordId);
    QCOMPARE(read.Why(), failure);
    QCOMPARE(read.Found(), failure == Failure::None);
    // After a failure the song is there but blank: its title reads as empty, as in the rows
    // without a title.
    QCOMPARE(read.Song().Text(L::Title), title);
    // A file that could not be read says why in the database's words.
    QCOMPARE(read.Detail().isEmpty(), failure == Failure::None || failure == Failure::NoSuchRecord);
    // The song is a copy that outlives its connection; reading by path must leave none open, on
    // failure either.
    QCOMPARE(DbConnection::OpenConnections(path), 0);

    // Through a file of the caller's: held open only when the song is there.
    SongFile file;
    // This overload leaves the open file to the caller on success, so the caller has to close it,
    // as is done below. After a failure it is closed already.
    const SongByRecordId held = SongByRecordId::Read(file, path, recordId, DbConnection::ReadWrite);
    QCOMPARE(held.Why(), failure);
    QCOMPARE(held.Song().Text(L::Title), title);
    QCOMPARE(file.Connection().IsOpen(), failure == Failure::None);
    file.Close();

    // Looking never changes the file.
    if (QFile after(path); after.open(QIODevice::ReadOnly))
        QCOMPARE(after.readAll(), before);
}

// A song read for showing: each text field read no further than a window
// reads it and marked as cut when it was longer; numbers and Null as they
// are; the song read whole still whole.
void SongByRecordIdTest::readForShowingIsCut_data() {
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("cut");
    const qsizetype max = SongRecord::ShownFieldLength;
    // The bound itself still fits; the first length marked as cut is one more.
    QTest::newRow("at the bound") << max << false;
    QTest::newRow("one past") << max + 1 << true;
    QTest::newRow("16 MB") << 16 * max << true;
}

void SongByRecordIdTest::readForShowingIsCut() {
    QFETCH(qsizetype, length);
    QFETCH(bool, cut);
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".mdb");
    L::CreateEmpty(path, L::Version15);
    // A character of two UTF-16 units (a G clef) at the cut: never halved.
    const QString verse = QString(length - 1, QLatin1Char('v')) + QString::fromUtf8("\U0001D11E");
    {
        // The block closes the file before it is read back through connections of its own.
        SongFile file;
        file.Open(path);
        SongRecord song;
        song.SetField(L::Title, QStringLiteral("Long"));
        song.SetField(L::Verse(1), verse);
        song.SetField(L::Verse(2), QString(length, QLatin1Char('w')));
        file.AddSong(song);
    }
    const SongByRecordId shown = SongByRecordId::ReadForShowing(path, qint64(1));
    QVERIFY(shown.Found());
    const SongRecord& song = shown.Song();
    QCOMPARE(song.Text(L::Title), QStringLiteral("Long"));
    QCOMPARE(song.Cut(L::Title), false);
    QCOMPARE(song.Text(L::Verse(2)),
             QString(std::min(length, SongRecord::ShownFieldLength), QLatin1Char('w')));
    QCOMPARE(song.Cut(L::Verse(2)), cut);
    // The exact length isn't fixed here: the shown text has to be a beginning of the verse, within
    // the bound, and must not end in half a character.
    QVERIFY(verse.startsWith(song.Text(L::Verse(1))));
    QVERIFY(song.Text(L::Verse(1)).size() <= SongRecord::ShownFieldLength);
    QVERIFY(!song.Text(L::Verse(1)).back().isHighSurrogate());
    // The shortened reading must not turn the numeric ID into text, so its type is compared with
    // that of the whole reading.
    QCOMPARE(song.Field(L::RecordId).typeId(),
             SongByRecordId::Read(path, qint64(1)).Song().Field(L::RecordId).typeId());
    QCOMPARE(SongByRecordId::Read(path, qint64(1)).Song().Text(L::Verse(2)).size(), length);
}

QTEST_GUILESS_MAIN(SongByRecordIdTest)
#include "tst_songbyrecordid.moc"
