/*
 * Runs the song file converter on generated files, either through ConvertMain::Main with its boxes
 * and file dialog answered by script, or through SongFileUpgrade::Upgrade, which also hands back
 * the backup's name. A conversion that succeeds must give the layout of a new version 1.5 file and
 * keep the old rows; one that is refused, fails or is told to end must leave the song file byte
 * for byte as it was and no backup behind. init() and cleanup() give every test its own home and
 * prompter, so answers are queued inside the test, before the converter starts.
 */
#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "platform/ProgramEnd.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "tests/utilities/UtilityFiles.h"
#include "utilities/common/SongFileBackup.h"
#include "utilities/convert/ConvertMain.h"
#include "utilities/convert/SongFileUpgrade.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

using namespace UtilityFiles;

namespace {
// A table's columns as SQLite describes them: name, type and default, one
// text each, in order.
QStringList Columns(const QString& path, const QString& table) {
    // Opened read-only, so that looking at the layout cannot alter a file whose bytes are
    // compared.
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT name, type, dflt_value FROM pragma_table_info(?)");
    query.bind(1, table.toStdString());
    QStringList columns;
    // All three values go in with one arg() call, so a percent sign inside a default is not taken
    // for a placeholder. A column without a default ends in an empty third part.
    while (query.executeStep())
        columns << QStringLiteral("%1 %2 %3")
                       .arg(QString::fromStdString(query.getColumn(0).getString()),
                            QString::fromStdString(query.getColumn(1).getString()),
                            QString::fromStdString(query.getColumn(2).getString()));
    return columns;
}

// The indexes of the file: name, table and the key's columns.
QStringList Indexes(const QString& path) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    // The join gives one row for each column of an index, and the grouping folds them into one: an
    // index X on table T over A and B reads "X on T (A,B)". Sorting by name lets two files be
    // compared whatever order their indexes were made in.
    SQLite::Statement query(db,
                            "SELECT m.name, m.tbl_name, group_concat(i.name) FROM sqlite_master "
                            "m, pragma_index_info(m.name) i WHERE m.type = 'index' GROUP BY "
                            "m.name ORDER BY m.name");
    QStringList indexes;
    while (query.executeStep())
        indexes << QStringLiteral("%1 on %2 (%3)")
                       .arg(QString::fromStdString(query.getColumn(0).getString()),
                            QString::fromStdString(query.getColumn(1).getString()),
                            QString::fromStdString(query.getColumn(2).getString()));
    return indexes;
}
} // namespace

class ConvertTest : public QObject {
    Q_OBJECT
private slots:
    // The box for a file that is already version 1.5 is expected under this title, while the other
    // refusals in refusedWithoutChange_data carry titles of their own.
    void initTestCase() { Prompter::SetDefaultTitle(QStringLiteral("Convert")); }
    void init();
    void cleanup();
    void argumentText_data();
    void argumentText();
    void refusedWithoutChange_data();
    void refusedWithoutChange();
    void cancelledDialogEndsQuietly();
    void backupNumbers_data();
    void backupNumbers();
    void upgradeGivesTheVersion15Layout();
    void upgradeFromTheDialogWithBlanksInThePath();
    void formatAlreadyThereChangesNothing();
    void folderInPlaceOfTheBackup();
    void markerInATextColumnRollsBack();
    void endAskedRestoresTheFile();
    void onlyLiteralDefaultsCarryOver();
    void indexesMadeAgainTriggersLeftOut();

private:
    // Usable only between init() and cleanup(), as m_home is null outside them.
    QString Song(const QString& name) const { return m_home->File(QStringLiteral("data/") + name); }
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<ScriptedPrompter> m_prompter;
};

// Runs before every test and again before every data row, so no file or queued answer passes from
// one row to the next.
void ConvertTest::init() {
    m_home = std::make_unique<TestHome>(false);
    QDir().mkpath(m_home->File(QStringLiteral("data")));
    m_prompter = std::make_unique<ScriptedPrompter>();
}

void ConvertTest::cleanup() {
    // Asked while the prompter still exists. A test whose checks all pass still fails here if its
    // script was not played to the end.
    QVERIFY(m_prompter->ScriptDone());
    m_prompter.reset();
    m_home.reset();
}

void ConvertTest::argumentText_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");
    // The first entry is the program's own name and is dropped. With nothing after it the text is
    // empty, which makes ConvertMain::Main ask for a file with its dialog.
    QTest::newRow("none") << QStringList{"canticorama-convert"} << QString();
    QTest::newRow("one path with blanks")
        << QStringList{"canticorama-convert", "/home/a/My Songs.mdb"}
        << QStringLiteral("/home/a/My Songs.mdb");
    // The pieces are joined with one blank, so a path typed without quotes comes together again:
    // "/home/a/My" and "Songs.mdb" give "/home/a/My Songs.mdb".
    QTest::newRow("a path typed in pieces")
        << QStringList{"canticorama-convert", "/home/a/My", "Songs.mdb"}
        << QStringLiteral("/home/a/My Songs.mdb");
    // Quotes that arrive inside an argument are kept as part of the path. The row "a path in
    // quotes" below shows the result: no such file is found.
    QTest::newRow("quotes stay") << QStringList{"canticorama-convert", "\"/home/a/Songs.mdb\""}
                                 << QStringLiteral("\"/home/a/Songs.mdb\"");
}

void ConvertTest::argumentText() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    QCOMPARE(ConvertMain::ArgumentText(arguments), text);
}

// Every refusal: its one message, then nothing changed and no backup.
void ConvertTest::refusedWithoutChange_data() {
    // The fixture column is a key that refusedWithoutChange turns into a file, a folder or
    // nothing. In the text column %1 stands for the argument as it was given, while the other
    // messages name the file without its folder.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("no such file") << "none"
                                  << "data/Gone.mdb"
                                  << "File not found!"
                                  << "Can't find %1.";
    QTest::newRow("a path in quotes") << "1.0"
                                      << "\"data/Hymns.mdb\""
                                      << "File not found!"
                                      << "Can't find %1.";
    QTest::newRow("a folder") << "folder"
                              << "data/Hymns.mdb"
                              << "File not found!"
                              << "Can't find %1.";
    QTest::newRow("version 1.5") << "1.5"
                                 << "data/Hymns.mdb"
                                 << "Convert"
                                 << "Hymns.mdb is already version 1.5. It does not need to be "
                                    "converted.";
    QTest::newRow("no song table") << "no song table"
                                   << "data/Hymns.mdb"
                                   << "Invalid file!"
                                   << "Hymns.mdb is not a valid Canticorama! song file.";
    // The layout is that of version 1.0 but the table holds no row, and the file is refused just
    // as one without the table is.
    QTest::newRow("no song") << "no song"
                             << "data/Hymns.mdb"
                             << "Invalid file!"
                             << "Hymns.mdb is not a valid Canticorama! song file.";
    // A converted file carries marker 1. This one has the version 1.0 layout with marker 2, and it
    // must be refused rather than converted.
    QTest::newRow("marker 2") << "marker 2"
                              << "data/Hymns.mdb"
                              << "Invalid file!"
                              << "Hymns.mdb is not a valid Canticorama! song file.";
    QTest::newRow("a text file") << "text"
                                 << "data/Hymns.mdb"
                                 << "Invalid file!"
                                 << "Hymns.mdb is not a valid Canticorama! song file.";
}

void ConvertTest::refusedWithoutChange() {
    QFETCH(QString, fixture);
    QFETCH(QString, argument);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const QString path = Song(QStringLiteral("Hymns.mdb"));
    // These three fixtures start from the same version 1.0 file, with no songs for "no song" and
    // three for the others. "marker 2" is then altered in the next step.
    if (fixture == QLatin1String("1.0") || fixture == QLatin1String("marker 2") ||
        fixture == QLatin1String("no song"))
        SongFileGenerator::Write(path, fixture == QLatin1String("no song") ? 0 : 3,
                                 SongFileLayout::Version10);
    if (fixture == QLatin1String("marker 2"))
        Sql(path, QStringLiteral("UPDATE \"Song list\" SET \"Version\" = 2"));
    if (fixture == QLatin1String("1.5"))
        SongFileGenerator::Write(path, 3, SongFileLayout::Version15);
    if (fixture == QLatin1String("no song table")) {
        SongFileGenerator::Write(path, 3, SongFileLayout::Version10);
        Sql(path, QStringLiteral("DROP TABLE \"Song list\""));
    }
    if (fixture == QLatin1String("folder"))
        QDir().mkpath(path);
    if (fixture == QLatin1String("text"))
        Put(path, "Title,ID\r\nHoly,1\r\n");
    // A category file stands beside the song file in every row, so a backup made of either one
    // would show in the listing taken next.
    Put(Song(QStringLiteral("Hymns.cat")), "Hymns\r\n");
    const QStringList before = Files(m_home->File(QStringLiteral("data")));
    // For a missing file or a folder this is empty both before and after, so in those rows the
    // listing and the message carry the test.
    const QByteArray bytes = Bytes(path);

    // Relative arguments are taken from the program folder, as the main
    // program's working folder would give them.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_home->Path());
    m_prompter->AnswerMsgBox(vbOK);
    ConvertMain::Main(argument);
    // Put back before the checks, because a failed QCOMPARE leaves the function at once and later
    // tests would go on running in this test's folder.
    QDir::setCurrent(previous);

    QCOMPARE(m_prompter->Titles(), QStringList{title});
    // The placeholder is filled only where there is one, since arg() warns about a text without
    // it. "data/Gone.mdb" gives "Can't find data/Gone.mdb.".
    QCOMPARE(m_prompter->Questions().front().text,
             text.contains(QLatin1String("%1")) ? text.arg(argument) : text);
    QCOMPARE(Files(m_home->File(QStringLiteral("data"))), before);
    QCOMPARE(Bytes(path), bytes);
}

void ConvertTest::cancelledDialogEndsQuietly() {
    const QString path = Song(QStringLiteral("Hymns.mdb"));
    SongFileGenerator::Write(path, 3, SongFileLayout::Version10);
    const QByteArray bytes = Bytes(path);
    m_prompter->AnswerCancel();
    ConvertMain::Main(QString());
    // The dialog itself is the one question. A second would mean that a box followed the cancel.
    QCOMPARE(m_prompter->Questions().size(), size_t(1));
    QCOMPARE(m_prompter->Questions().front().title, QStringLiteral("Select song file to convert"));
    const FileDialogRequest& asked = m_prompter->FileDialogs().front();
    // Both sides are made canonical because one folder can be written in several ways, for
    // instance through a symbolic link.
    QCOMPARE(QDir(asked.Folder).canonicalPath(),
             QDir(ProgramFolder::File(QStringLiteral("data"))).canonicalPath());
    QCOMPARE(asked.NameFilters, QStringList{"Canticorama! song files (*.mdb)"});
    QCOMPARE(Bytes(path), bytes);
    QCOMPARE(Files(m_home->File(QStringLiteral("data"))), QStringList{"Hymns.mdb"});
}

void ConvertTest::backupNumbers_data() {
    QTest::addColumn<QString>("song");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("backup");
    QTest::newRow("none yet") << "Hymns.mdb" << QStringList() << "Hymns backup 1.mdb";
    QTest::newRow("1 and 2") << "Hymns.mdb"
                             << QStringList{"Hymns backup 1.mdb", "Hymns backup 2.mdb"}
                             << "Hymns backup 3.mdb";
    // The lowest free number is taken, not the one after the highest: with 1 and 3 present the new
    // backup is 2.
    QTest::newRow("1 and 3, the gap")
        << "Hymns.mdb" << QStringList{"Hymns backup 1.mdb", "Hymns backup 3.mdb"}
        << "Hymns backup 2.mdb";
    // A song file without an extension still gets a backup ending in .mdb.
    QTest::newRow("a name without a dot") << "Hymns" << QStringList() << "Hymns backup 1.mdb";
}

void ConvertTest::backupNumbers() {
    QFETCH(QString, song);
    QFETCH(QStringList, present);
    QFETCH(QString, backup);
    for (const QString& name : present)
        Put(Song(name), "an older backup");
    const QString path = Song(song);
    SongFileGenerator::Write(path, 3, SongFileLayout::Version10);
    // Read before the upgrade, because the backup must equal the file as it was and not the
    // converted one.
    const QByteArray bytes = Bytes(path);
    QString made;
    QCOMPARE(SongFileUpgrade::Upgrade(path, &made), SongFileUpgrade::Outcome::Converted);
    QCOMPARE(made, Song(backup));
    QCOMPARE(Bytes(made), bytes);
    // The older backups hold a known text, so one that was overwritten would be found here.
    for (const QString& name : present)
        QCOMPARE(Bytes(Song(name)), QByteArray("an older backup"));
}

void ConvertTest::upgradeGivesTheVersion15Layout() {
    const QString path = Song(QStringLiteral("Hymns.mdb"));
    SongFileGenerator::Write(path, 30, SongFileLayout::Version10);
    // One row of usage data, so that the test can see it carried over and not just its empty table
    // made.
    Sql(path, QStringLiteral("INSERT INTO \"Useage tracking data\" VALUES ('Grace 1', "
                             "'2026-12-13', '10:30:00')"));
    // Both tables are read before the conversion, as the expected rows further down are built from
    // the old ones.
    const QList<QVariantList> songsBefore = Rows(path, SongFileLayout::SongTable());
    const QList<QVariantList> usageBefore = Rows(path, SongFileLayout::UsageTable());
    Put(Song(QStringLiteral("Hymns.cat")), "Hymns\r\n");

    m_prompter->AnswerMsgBox(vbOK);
    ConvertMain::Main(path);
    QCOMPARE(m_prompter->Titles(), QStringList{"Success!"});
    QCOMPARE(m_prompter->Questions().front().text,
             QStringLiteral("Song file: Hymns.mdb successfully converted to version 1.5."));
    QCOMPARE(SongFileVersion(path), SongFileVersion15);

    // The layout a new file of version 1.5 has, indexes included.
    const QString fresh = Song(QStringLiteral("Fresh.mdb"));
    // The new file is the measure, so this test follows the layout code instead of repeating its
    // columns and indexes here.
    SongFileLayout::CreateEmpty(fresh, SongFileLayout::Version15);
    for (const QString& table : {SongFileLayout::SongTable(), SongFileLayout::UsageTable(),
                                 SongFileLayout::TrackingTable()})
        QCOMPARE(Columns(path, table), Columns(fresh, table));
    QCOMPARE(Indexes(path), Indexes(fresh));

    // Every song in stored order, marker 1, "Format" empty, nothing else changed.
    const QList<QVariantList> songs = Rows(path, SongFileLayout::SongTable());
    QCOMPARE(songs.size(), songsBefore.size());
    for (int i = 0; i < songs.size(); ++i) {
        // The expected row is the old one with two changes: the marker becomes 1, and one empty
        // value is added at the end for "Format". Comparing whole rows by position also proves the
        // stored order.
        QVariantList expected = songsBefore[i];
        expected[SongFileLayout::VersionMarker] = qint64(1);
        expected << QVariant();
        QCOMPARE(songs[i], expected);
    }
    const QList<QVariantList> usage = Rows(path, SongFileLayout::UsageTable());
    // The usage table gains two empty columns at the end. The expected list has a single row, so a
    // lost or doubled row fails as well.
    const QList<QVariantList> usageAfter = {usageBefore.front() +
                                            QVariantList{QVariant(), QVariant()}};
    QCOMPARE(usage, usageAfter);

    // A song added later takes marker 1 without anyone writing it.
    Sql(path, QStringLiteral("INSERT INTO \"Song list\" (\"Song\") VALUES ('Added')"));
    QCOMPARE(Rows(path, SongFileLayout::SongTable()).last().at(SongFileLayout::VersionMarker),
             QVariant(qint64(1)));
    QCOMPARE(Bytes(Song(QStringLiteral("Hymns.cat"))), QByteArray("Hymns\r\n"));
    QVERIFY(QFileInfo::exists(Song(QStringLiteral("Hymns backup 1.mdb"))));
}

void ConvertTest::upgradeFromTheDialogWithBlanksInThePath() {
    const QString path = Song(QStringLiteral("Old hymns of the church.mdb"));
    SongFileGenerator::Write(path, 5, SongFileLayout::Version10);
    m_prompter->AnswerText(path);
    m_prompter->AnswerMsgBox(vbOK);
    ConvertMain::Main(QString());
    QCOMPARE(m_prompter->Titles(), QStringList{"Success!"});
    QCOMPARE(SongFileVersion(path), SongFileVersion15);
    // The number goes in before the extension. The backup sorts first because a blank comes before
    // a dot.
    QCOMPARE(Files(m_home->File(QStringLiteral("data"))),
             QStringList({"Old hymns of the church backup 1.mdb", "Old hymns of the church.mdb"}));
}

void ConvertTest::formatAlreadyThereChangesNothing() {
    const QString path = Song(QStringLiteral("Hymns.mdb"));
    SongFileGenerator::Write(path, 5, SongFileLayout::Version10);
    // SQLite compares column names without regard to case, so this column stands in the way of the
    // "Format" that version 1.5 has, and the conversion fails on a file that passed the first
    // checks.
    Sql(path, QStringLiteral("ALTER TABLE \"Song list\" ADD COLUMN \"FORMAT\" TEXT"));
    Put(Song(QStringLiteral("Hymns.cat")), "Hymns\r\n");
    // Taken after the column was added: the file as the converter finds it is what has to come
    // back.
    const QByteArray bytes = Bytes(path);
    m_prompter->AnswerMsgBox(vbOK);
    ConvertMain::Main(path);
    QCOMPARE(m_prompter->Titles(), QStringList{"Conversion error!"});
    QCOMPARE(m_prompter->Questions().front().text,
             QStringLiteral("An error occurred converting the song file: Hymns.mdb. Your original "
                            "version 1.0 song file will be restored from a backup automatically "
                            "made. Try repairing and compacting the song file first."));
    QCOMPARE(Bytes(path), bytes);
    QCOMPARE(Files(m_home->File(QStringLiteral("data"))), QStringList({"Hymns.cat", "Hymns.mdb"}));
}

// Whatever stands under a backup's name (a folder, or the category file of
// a backup that is not there) is the user's: the backup takes the next
// number and leaves it as it was.
void ConvertTest::folderInPlaceOfTheBackup() {
    const QString path = Song(QStringLiteral("X.mdb"));
    SongFileGenerator::Write(path, 5, SongFileLayout::Version10);
    QDir().mkpath(Song(QStringLiteral("X backup 1.mdb")));
    Put(Song(QStringLiteral("X backup 2.cat")), "the user's");
    const QByteArray bytes = Bytes(path);
    QString made;
    QCOMPARE(SongFileUpgrade::Upgrade(path, &made), SongFileUpgrade::Outcome::Converted);
    // The folder takes number 1 and the category file number 2, though neither is a backup song
    // file, so 3 is the first number with nothing under it. The checks below make sure nothing was
    // put into the folder or beside the category file.
    QCOMPARE(made, Song(QStringLiteral("X backup 3.mdb")));
    QCOMPARE(Bytes(made), bytes);
    QVERIFY(QDir(Song(QStringLiteral("X backup 1.mdb"))).isEmpty());
    QCOMPARE(Bytes(Song(QStringLiteral("X backup 2.cat"))), QByteArray("the user's"));
    QVERIFY(!QFileInfo::exists(Song(QStringLiteral("X backup 2.mdb"))));
}

// A version 1.0 file whose marker column was declared as text (a shifted
// schema) upgrades without an error into a file the program would refuse:
// convert puts the file back and says so, and leaves no backup.
void ConvertTest::markerInATextColumnRollsBack() {
    const QString path = Song(QStringLiteral("Shifted.mdb"));
    SongFileGenerator::Write(path, 5, SongFileLayout::Version10);
    {
        // The stored markers stay numbers: only the declared type changes.
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
        // Lets the stored CREATE TABLE text be edited like ordinary data. The rows are not
        // rewritten, as they would be if the table were made again. The block closes this
        // connection before the file is read below.
        db.exec("PRAGMA writable_schema = ON");
        // The search text has to match the generated definition exactly, or replace() changes
        // nothing and the file converts normally. In a column declared TEXT, SQLite stores a
        // number written to it as text, so a new marker 1 becomes '1'.
        db.exec("UPDATE sqlite_master SET sql = replace(sql, '\"Version\" INTEGER DEFAULT 0', "
                "'\"Version\" TEXT') WHERE name = 'Song list'");
        db.exec("PRAGMA writable_schema = OFF");
    }
    // Makes sure the edited file still passes as version 1.0, so that the failure expected below
    // comes from the conversion and not from a refusal at the start.
    QCOMPARE(SongFileVersion(path), SongFileVersion10);
    const QByteArray bytes = Bytes(path);
    m_prompter->AnswerMsgBox(vbOK);
    ConvertMain::Main(path);
    QCOMPARE(m_prompter->Titles(), QStringList{"Conversion error!"});
    QVERIFY(m_prompter->Questions().front().text.contains(
        QStringLiteral("Your original version 1.0 song file will be restored")));
    QCOMPARE(Bytes(path), bytes);
    QCOMPARE(SongFileVersion(path), SongFileVersion10);
    QCOMPARE(Files(m_home->File(QStringLiteral("data"))), QStringList{"Shifted.mdb"});
}

// The program asked to end (SIGTERM) while it converts: the work stops at
// its next safe point and the failure path puts the file back as it was,
// the backup copy gone, with no box.
void ConvertTest::endAskedRestoresTheFile() {
    const QString path = Song(QStringLiteral("Hymns.mdb"));
    SongFileGenerator::Write(path, 40, SongFileLayout::Version10);
    const QByteArray bytes = Bytes(path);
    // Set before Main() starts, so the result does not depend on when a real signal would arrive.
    ProgramEnd::NoteFromSignal();
    ConvertMain::Main(path);
    // Cleared before the checks: if one of them failed first, the request to end would stay set
    // and stop the conversions of later tests.
    ProgramEnd::Clear();
    QVERIFY(m_prompter->Questions().empty());
    QCOMPARE(Bytes(path), bytes);
    QCOMPARE(SongFileVersion(path), SongFileVersion10);
    QCOMPARE(Files(m_home->File(QStringLiteral("data"))), QStringList{"Hymns.mdb"});
}

// The old file's schema is outside input: a column's default goes into the
// new table's statement only as a single literal; an expression is dropped.
void ConvertTest::onlyLiteralDefaultsCarryOver() {
    const QString path = Song(QStringLiteral("Defaults.mdb"));
    SongFileGenerator::Write(path, 3, SongFileLayout::Version10);
    {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
        db.exec("PRAGMA writable_schema = ON");
        // The four texts are bound instead of written into the statement, so the quotes in them
        // need no further doubling.
        SQLite::Statement edit(db, "UPDATE sqlite_master SET sql = replace(replace(sql, ?, ?), ?, "
                                   "?) WHERE name = 'Song list'");
        edit.bind(1, "\"Unused\" TEXT");
        // The literal stands in brackets and holds a doubled quote, so the converter has to see
        // past the brackets and keep the quote when it writes the new statement.
        edit.bind(2, "\"Unused\" TEXT DEFAULT ('it''s')");
        edit.bind(3, "\"Publisher\" TEXT");
        // A call that gives a different value each time, hence an expression and not a literal.
        edit.bind(4, "\"Publisher\" TEXT DEFAULT (hex(randomblob(4)))");
        edit.exec();
        db.exec("PRAGMA writable_schema = OFF");
    }
    QString made;
    QCOMPARE(SongFileUpgrade::Upgrade(path, &made), SongFileUpgrade::Outcome::Converted);
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT name, dflt_value FROM pragma_table_info('Song list') "
                                "WHERE name IN ('Unused', 'Publisher') ORDER BY name");
    QVERIFY(query.executeStep());
    QCOMPARE(query.getColumn(0).getString(), std::string("Publisher"));
    // The column itself is carried over; null here means that it has no default any more. Sorting
    // by name puts Publisher ahead of Unused.
    QVERIFY(query.getColumn(1).isNull());
    QVERIFY(query.executeStep());
    QCOMPARE(query.getColumn(0).getString(), std::string("Unused"));
    // SQLite reports a default as SQL text, so the outer quotes and the doubled one belong to the
    // expected value.
    QCOMPARE(query.getColumn(1).getString(), std::string("'it''s'"));
}

// The old file's indexes are made again from what SQLite lists of them, by
// name, columns, collation and order, never from the file's own text; a
// trigger of the old file, whose body would run with every later write, is
// left out, and so is an index on an expression.
void ConvertTest::indexesMadeAgainTriggersLeftOut() {
    const QString path = Song(QStringLiteral("Indexed.mdb"));
    SongFileGenerator::Write(path, 3, SongFileLayout::Version10);
    // The name holds both kinds of quote, so it survives only if it is quoted correctly when the
    // index is made again. The descending order and the RTRIM collation are not SQLite's defaults
    // and would be lost if they were not asked for.
    Sql(path, QStringLiteral("CREATE UNIQUE INDEX \"it's \"\"odd\"\"\" ON \"Song list\" "
                             "(\"Author\" DESC, \"Song\" COLLATE RTRIM)"));
    // Its key is an expression, so SQLite has no column name to list for it.
    Sql(path, QStringLiteral("CREATE INDEX \"lower\" ON \"Song list\" (lower(\"Song\"))"));
    Sql(path, QStringLiteral("CREATE TRIGGER \"stamp\" AFTER UPDATE ON \"Song list\" BEGIN "
                             "DELETE FROM \"Useage tracking data\"; END"));
    QString made;
    QCOMPARE(SongFileUpgrade::Upgrade(path, &made), SongFileUpgrade::Outcome::Converted);
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    // Indexes that SQLite makes by itself for a constraint have no sql text and are left out by
    // the last condition. Names sort by their bytes, so "Song" with its capital comes before
    // "it's".
    SQLite::Statement query(db,
                            "SELECT type, name FROM sqlite_master WHERE tbl_name = 'Song list' "
                            "AND type IN ('index', 'trigger') AND sql IS NOT NULL ORDER BY name");
    QStringList found;
    while (query.executeStep())
        found << QString::fromStdString(query.getColumn(0).getString() + " " +
                                        query.getColumn(1).getString());
    // The index "Song" was not made by this test: it comes with the generated file. Neither
    // "lower" nor "stamp" may appear.
    QCOMPARE(found, (QStringList{"index Song", "index it's \"odd\""}));
    SQLite::Statement keys(db, "SELECT name, \"desc\", coll FROM pragma_index_xinfo(?) WHERE "
                               "key = 1 ORDER BY seqno");
    keys.bind(1, "it's \"odd\"");
    QStringList columns;
    while (keys.executeStep())
        columns << QString::fromStdString(keys.getColumn(0).getString() + " " +
                                          keys.getColumn(1).getString() + " " +
                                          keys.getColumn(2).getString());
    // The middle number is 1 for descending order and 0 for ascending. BINARY is the collation of
    // a column that names none.
    QCOMPARE(columns, (QStringList{"Author 1 BINARY", "Song 0 RTRIM"}));
    // The file's own index must keep its collation too. Made again without NOCASE, it would treat
    // "holy" and "Holy" as different keys.
    SQLite::Statement song(db, "SELECT coll FROM pragma_index_xinfo('Song') WHERE key = 1");
    QVERIFY(song.executeStep());
    QCOMPARE(song.getColumn(0).getString(), std::string("NOCASE"));
}

QTEST_MAIN(ConvertTest)
#include "tst_convert.moc"
