/*
 * Tests the conversion of Jet song databases: a good one becomes a current song file beside a
 * backup, a bad one is refused with its bytes and its folder unchanged. ConvertMain::Main gets a
 * path, and the data behind it comes through JetSource. Some tests install an opener that serves
 * an in-memory database, while the file on disk holds just a Jet header; the others send real
 * bytes through the real reader. The tests share one folder, one prompter pointer and the global
 * opener, so init and cleanup must run around each of them. An answer is queued before Main is
 * called, since its message box comes up during that call.
 */
#include "platform/JetSource.h"
#include "platform/MemoryJetSource.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "tests/support/DamagedJetFiles.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/utilities/UtilityFiles.h"
#include "utilities/convert/ConvertMain.h"
#include "utilities/convert/JetSongImport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace UtilityFiles;

namespace {
// The Jet 3 file Debian ships among Free Pascal's ODBC examples
// (fp-units-db-3.2.2): a real Jet database that is no song file.
const char* const DebianJetFile = "/usr/share/doc/fp-units-db/3.2.2/examples/odbc/testodbc.mdb.gz";

// Gives the first count names of the layout, so a smaller count makes a table of an older layout
// or one that is too short.
QStringList Fields(int count) {
    QStringList names;
    for (int f = 0; f < count; ++f)
        names << SongFileLayout::FieldName(f);
    return names;
}

// A song row of the Jet file by position; fields not given stay Null.
QVariantList SongRow(const QString& title, int id, const QVariant& verse, const QVariant& marker,
                     int fields) {
    // Built at full length and cut at the end, so each assignment below is in range even when the
    // caller wants only 20 fields.
    QVariantList row(SongFileLayout::FieldCount);
    row[SongFileLayout::Title] = title;
    // The ID goes in as text, as the import has to turn it into a number itself.
    row[SongFileLayout::RecordId] = QString::number(id);
    row[SongFileLayout::Verse(1)] = verse;
    row[SongFileLayout::VersionMarker] = marker;
    row[SongFileLayout::Category] = QStringLiteral("Praise");
    return row.mid(0, fields);
}
} // namespace

class JetImportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Prompter::SetDefaultTitle(QStringLiteral("Convert")); }
    void init();
    void cleanup();
    void debianJetFileIsReadAndRefused();
    void importsEitherLayout_data();
    void importsEitherLayout();
    void refusedJetFiles_data();
    void refusedJetFiles();
    void failedImportLeavesTheFile();
    void damagedJetFileRefused_data();
    void damagedJetFileRefused();

private:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // The Jet file at path as the source gives it.
    void UseSource(const MemoryJetSource& db);
    // One folder serves all the tests. They compare its listing exactly, so cleanup has to empty
    // it each time.
    QTemporaryDir m_dir;
    // Made anew for each test, so the titles and questions it records belong to that test alone.
    std::unique_ptr<ScriptedPrompter> m_prompter;
};

void JetImportTest::init() {
    m_prompter = std::make_unique<ScriptedPrompter>();
}

void JetImportTest::cleanup() {
    // Takes the in-memory source away, so that the tests which need the real reader get it. It
    // comes first because a failed QVERIFY leaves the function at once.
    JetSource::SetOpener({});
    // An answer left in the queue means that an expected message box never came up.
    QVERIFY(m_prompter->ScriptDone());
    m_prompter.reset();
    for (const QString& name : Files(m_dir.path()))
        QFile::remove(Path(name));
}

void JetImportTest::UseSource(const MemoryJetSource& db) {
    // The lambda keeps its own copy of db and each opening gets a fresh copy of that, whatever
    // path is asked for. The database must therefore be complete before UseSource is called, but
    // it need not outlive the call.
    JetSource::SetOpener([db](const QString&) { return std::make_unique<MemoryJetSource>(db); });
}

void JetImportTest::debianJetFileIsReadAndRefused() {
    // Part of ./test's installs: its absence is a failure, never a skip.
    QVERIFY2(QFileInfo::exists(QString::fromLatin1(DebianJetFile)),
             "Install the Debian package fp-units-db-3.2.2 (scripts/packages.txt).");
    QProcess gunzip;
    // With -dc gzip writes the unpacked bytes to standard output and leaves the installed file as
    // it is.
    gunzip.start(QStringLiteral("gzip"),
                 {QStringLiteral("-dc"), QString::fromLatin1(DebianJetFile)});
    QVERIFY(gunzip.waitForFinished(30000));
    const QByteArray bytes = gunzip.readAllStandardOutput();
    QVERIFY(!bytes.isEmpty());
    const QString path = Path(QStringLiteral("testodbc.mdb"));
    Put(path, bytes);
    QVERIFY(IsJetDatabase(path));

    // No opener is set in this test, so the file goes through the real Jet reader.
    const std::unique_ptr<JetSource> source = JetSource::Open(path);
    QVERIFY(source);
    QCOMPARE(source->Tables(), QStringList{"FPdev"});
    const std::optional<QStringList> fields = source->Fields(QStringLiteral("FPdev"));
    QCOMPARE(fields, QStringList({"id", "UserName", "InstEmail"}));
    const std::optional<QList<QVariantList>> rows = source->Rows(QStringLiteral("FPdev"));
    QVERIFY(rows);
    QCOMPARE(rows->size(), 8);
    for (const QVariantList& row : *rows)
        QCOMPARE(row.size(), fields->size());
    // Row by row in table order, each value at its field's position.
    QCOMPARE(rows->at(0).at(0).toString(), QStringLiteral("1"));
    QCOMPARE(rows->at(1).at(1).toString(), QStringLiteral("Florian Klaempfl"));
    QCOMPARE(rows->at(2).at(2).toString(), QStringLiteral("codc01@gel.usherb.ca"));
    // The file was read without trouble and still has no version, because its one table is not a
    // song table. That separates "readable" from "a song file".
    QCOMPARE(JetSongImport::Version(*source), NoSongFileVersion);

    m_prompter->AnswerMsgBox(vbOK);
    ConvertMain::Main(path);
    QCOMPARE(m_prompter->Titles(), QStringList{"Invalid file!"});
    QCOMPARE(m_prompter->Questions().front().text,
             QStringLiteral("testodbc.mdb is not a valid Canticorama! song file."));
    // A refusal must not touch the file, and the listing below shows that no backup or half-made
    // file stays behind.
    QCOMPARE(Bytes(path), bytes);
    QCOMPARE(Files(m_dir.path()), QStringList{"testodbc.mdb"});
}

void JetImportTest::importsEitherLayout_data() {
    QTest::addColumn<int>("songFields");
    QTest::addColumn<int>("usageFields");
    QTest::addColumn<QString>("marker");
    // The older layout has one song field and two usage fields fewer than the newer one, and
    // marker 0 in place of 1. Both must come out as the same kind of file.
    QTest::newRow("layout 1.0") << 38 << 3 << "0";
    QTest::newRow("layout 1.5") << 39 << 5 << "1";
}

void JetImportTest::importsEitherLayout() {
    QFETCH(int, songFields);
    QFETCH(int, usageFields);
    QFETCH(QString, marker);
    // The line has 28 characters with its \r\n, and 740 of them make 20720, enough to show up a
    // memo that is cut short on the way.
    const QString memo = QStringLiteral("A long line of a long song\r\n").repeated(740);
    QVERIFY(memo.size() > 20000);
    MemoryJetSource db;
    // The song table in another letter case, as the Windows program named it too.
    db.AddTable(QStringLiteral("Song List"), Fields(songFields), {QStringLiteral("Song")});
    // The three rows come in neither ID order (7, 3, 12) nor title order, so the checks on
    // songs[0] to songs[2] would notice any sorting.
    db.AddRow("Song List", SongRow(QStringLiteral("Zion's glory"), 7, memo, marker, songFields));
    db.AddRow("Song List", SongRow(QStringLiteral("Café hymn ©"), 3,
                                   QStringLiteral("Verse\r\nof é"), marker, songFields));
    // The invalid QVariant stands for Null, which must arrive as Null and not as empty text.
    QVariantList third = SongRow(QStringLiteral("Abide"), 12, QVariant(), marker, songFields);
    third[SongFileLayout::Spare] = QStringLiteral("kept");
    db.AddRow("Song List", third);
    db.AddTable(QStringLiteral("Record ID tracking"), {QStringLiteral("Last record ID")});
    db.AddRow("Record ID tracking", {QStringLiteral(" 57")});
    QStringList usageNames = {"Song name", "Date used", "Time used", "Type use", "Copies"};
    db.AddTable(QStringLiteral("Useage tracking data"), usageNames.mid(0, usageFields));
    // Date and time each arrive as a full date with time, and the import has to keep only the half
    // that counts. The row is cut to the same length as the table's field list.
    db.AddRow("Useage tracking data",
              QVariantList{QStringLiteral("Abide"), QStringLiteral("2026-12-13 00:00:00"),
                           QStringLiteral("1899-12-30 10:30:15"), QStringLiteral("Printout"),
                           QStringLiteral("3")}
                  .mid(0, usageFields));
    // Gives three values even when the table has five fields, with Null for the date and the time.
    db.AddRow("Useage tracking data",
              QVariantList{QStringLiteral("Café hymn ©"), QVariant(), QVariant()});
    UseSource(db);

    const QString path = Path(QStringLiteral("Old songs.mdb"));
    // The header is enough for the file to count as a Jet database. The songs come from the source
    // set above.
    Put(path, JetHeader());
    // A companion file of the same base name, which the conversion must neither change nor rename
    // when it makes the backup.
    Put(Path(QStringLiteral("Old songs.cat")), "Hymns\r\n");
    m_prompter->AnswerMsgBox(vbOK);
    ConvertMain::Main(path);
    QCOMPARE(m_prompter->Titles(), QStringList{"Success!"});
    // Both layouts end as version 1.5; the old layout is not kept.
    QCOMPARE(SongFileVersion(path), SongFileVersion15);
    // The backup holds the bytes the file had before the conversion.
    QCOMPARE(Bytes(Path(QStringLiteral("Old songs backup 1.mdb"))), JetHeader());
    QCOMPARE(Bytes(Path(QStringLiteral("Old songs.cat"))), QByteArray("Hymns\r\n"));
    QCOMPARE(Files(m_dir.path()),
             QStringList({"Old songs backup 1.mdb", "Old songs.cat", "Old songs.mdb"}));

    // Stored order, fields by position, marker 1, Null kept, the memo whole.
    const QList<QVariantList> songs = Rows(path, SongFileLayout::SongTable());
    QCOMPARE(songs.size(), 3);
    QCOMPARE(songs[0].at(SongFileLayout::Title).toString(), QStringLiteral("Zion's glory"));
    QCOMPARE(songs[0].at(SongFileLayout::Verse(1)).toString(), memo);
    QCOMPARE(songs[1].at(SongFileLayout::Title).toString(), QStringLiteral("Café hymn ©"));
    QCOMPARE(songs[1].at(SongFileLayout::Verse(1)).toString(), QStringLiteral("Verse\r\nof é"));
    // The text "12" has become a 64-bit integer.
    QCOMPARE(songs[2].at(SongFileLayout::RecordId), QVariant(qint64(12)));
    QCOMPARE(songs[2].at(SongFileLayout::Spare).toString(), QStringLiteral("kept"));
    QVERIFY(songs[2].at(SongFileLayout::Verse(1)).isNull());
    for (const QVariantList& song : songs) {
        // Marker "0" of the older layout is raised to 1 and "1" of the newer one stays, both
        // stored as integers.
        QCOMPARE(song.at(SongFileLayout::VersionMarker), QVariant(qint64(1)));
        QCOMPARE(song.at(SongFileLayout::Category).toString(), QStringLiteral("Praise"));
        QVERIFY(song.at(SongFileLayout::Author).isNull());
        QVERIFY(song.at(SongFileLayout::Format).isNull());
    }
    // Kept as text with its leading blank, not turned into a number.
    QCOMPARE(Rows(path, SongFileLayout::TrackingTable()),
             QList<QVariantList>{QVariantList{QStringLiteral(" 57")}});
    const QList<QVariantList> usage = Rows(path, SongFileLayout::UsageTable());
    QCOMPARE(usage.size(), 2);
    QCOMPARE(usage[0].mid(0, 3),
             QVariantList({QStringLiteral("Abide"), QStringLiteral("2026-12-13"),
                           QStringLiteral("10:30:15")}));
    // With five fields the copies "3" become the integer 3. With three, the two columns the old
    // table did not have are filled with Null.
    if (usageFields == 5)
        QCOMPARE(usage[0].mid(3), QVariantList({QStringLiteral("Printout"), qint64(3)}));
    else
        QCOMPARE(usage[0].mid(3), QVariantList({QVariant(), QVariant()}));
    QVERIFY(usage[1].at(SongFileLayout::UsageDate).isNull());
}

// Each row names one fault, which refusedJetFiles builds into an otherwise good database. All of
// them must end in the same message.
void JetImportTest::refusedJetFiles_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("no song table") << "no table";
    QTest::newRow("no song") << "no row";
    QTest::newRow("marker 2") << "marker 2";
    QTest::newRow("too few fields") << "short";
    QTest::newRow("cannot be opened") << "unopened";
}

void JetImportTest::refusedJetFiles() {
    QFETCH(QString, fault);
    MemoryJetSource db;
    // Twenty fields is shorter than either known layout; the other faults use a full older layout,
    // so that nothing else is wrong with them.
    const int fields = fault == QLatin1String("short") ? 20 : 38;
    if (fault != QLatin1String("no table"))
        db.AddTable(QStringLiteral("Song list"), Fields(fields));
    // The row is left out for two faults: one has no table to put it in, the other needs its table
    // empty.
    if (fault != QLatin1String("no row") && fault != QLatin1String("no table"))
        db.AddRow("Song list", SongRow(QStringLiteral("Abide"), 1, QString(),
                                       fault == QLatin1String("marker 2") ? "2" : "0", fields));
    if (fault == QLatin1String("unopened"))
        JetSource::SetOpener([](const QString&) { return nullptr; });
    else
        UseSource(db);
    const QString path = Path(QStringLiteral("Old.mdb"));
    Put(path, JetHeader());
    m_prompter->AnswerMsgBox(vbOK);
    ConvertMain::Main(path);
    QCOMPARE(m_prompter->Titles(), QStringList{"Invalid file!"});
    QCOMPARE(Bytes(path), JetHeader());
    QCOMPARE(Files(m_dir.path()), QStringList{"Old.mdb"});
}

void JetImportTest::failedImportLeavesTheFile() {
    MemoryJetSource db;
    db.AddTable(QStringLiteral("Song list"), Fields(38));
    db.AddRow("Song list", SongRow(QStringLiteral("Abide"), 1, QString(), "0", 38));
    db.AddTable(QStringLiteral("Useage tracking data"), {"Song name", "Date used", "Time used"});
    // The song table is sound, so the file passes as a song file and the trouble starts only at
    // the usage table. Hence the title is "Conversion error!" and not "Invalid file!".
    db.BreakTable(QStringLiteral("Useage tracking data"));
    UseSource(db);
    const QString path = Path(QStringLiteral("Old.mdb"));
    Put(path, JetHeader());
    m_prompter->AnswerMsgBox(vbOK);
    ConvertMain::Main(path);
    QCOMPARE(m_prompter->Titles(), QStringList{"Conversion error!"});
    // The failure comes after the import was accepted, yet the old file must still be in place,
    // with no backup and no partial file beside it.
    QCOMPARE(Bytes(path), JetHeader());
    QCOMPARE(Files(m_dir.path()), QStringList{"Old.mdb"});
}

void JetImportTest::damagedJetFileRefused_data() {
    DamagedJetFiles::AddRows();
}

void JetImportTest::damagedJetFileRefused() {
    QFETCH(QString, name);
    const QByteArray bytes = Bytes(DamagedJetFiles::Path(name));
    // An absent or empty sample would be refused as well, so the bytes are checked first to keep
    // the test from passing for the wrong reason.
    QVERIFY(!bytes.isEmpty());
    const QString path = Path(QStringLiteral("Old.mdb"));
    Put(path, bytes);
    // The damaged file still passes as a Jet database, so the refusal below must come from reading
    // it and not from this first check.
    QVERIFY(IsJetDatabase(path));
    m_prompter->AnswerMsgBox(vbOK);
    ConvertMain::Main(path);
    // A file libmdb holds for ever or takes memory on without end stops the
    // reader, which is named with its cause: not "not a valid song file".
    if (name.startsWith(QLatin1String("memory-or-time"))) {
        QCOMPARE(m_prompter->Titles(), QStringList{"File not read!"});
        QVERIFY2(m_prompter->Questions().front().text.startsWith(
                     QStringLiteral("Old.mdb could not be read.\r\nThe Jet reader "
                                    "(canticorama-jetread) ")),
                 qPrintable(m_prompter->Questions().front().text));
    } else if (m_prompter->Titles() == QStringList{"File not read!"}) {
        // On a machine busy enough, the reader's time runs out before it
        // finds the file damaged: refused all the same, and said so.
        QVERIFY2(
            m_prompter->Questions().front().text.contains(QStringLiteral("did not finish within")),
            qPrintable(m_prompter->Questions().front().text));
    } else {
        QCOMPARE(m_prompter->Titles(), QStringList{"Invalid file!"});
        QCOMPARE(m_prompter->Questions().front().text,
                 QStringLiteral("Old.mdb is not a valid Canticorama! song file."));
    }
    // Whichever message came up, the damaged file stays byte for byte as it was and alone in its
    // folder.
    QCOMPARE(Bytes(path), bytes);
    QCOMPARE(Files(m_dir.path()), QStringList{"Old.mdb"});
}

QTEST_MAIN(JetImportTest)
#include "tst_jetimport.moc"
