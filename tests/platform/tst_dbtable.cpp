/*
 * Runs database files written straight through SQLiteCpp past DbConnection, DbTable and
 * DbTransaction, and checks both what the cursor reports and what is left on disk. A DbTable reads
 * the order of its rows once, by title or as stored, and then moves, searches, edits and deletes
 * along that order until it is asked to read it again. Several tests therefore change the file
 * through a second connection, or set a fresh DbTable beside the used one, to compare the kept
 * order with the stored rows. The later tests turn to the file as a whole: journals, locks and
 * replacing one database by another.
 */
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "platform/DbTransaction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SQLiteCpp/Database.h>

namespace {
// A small database of the layout the song file code expects: a title first,
// a number and a text with a default; with the song file's title index when
// asked (SQLite then answers whole-table reads in title order).
QString makeFile(const QString& path, const QStringList& titles = {}, bool titleIndex = false) {
    // The path must be a new one, as CREATE TABLE throws where the table already exists. The
    // database closes on return, so the file is free of this connection before a test opens it.
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE \"Song List\" (\"Song\" TEXT, \"Num\" INTEGER, \"Mark\" INTEGER "
            "DEFAULT 1)");
    if (titleIndex)
        db.exec("CREATE INDEX \"Song\" ON \"Song List\" (\"Song\" COLLATE NOCASE)");
    SQLite::Statement insert(db, "INSERT INTO \"Song List\" (\"Song\", \"Num\") VALUES (?, ?)");
    // Num counts the titles from 1 in stored order, so a test can tell two rows of equal title
    // apart. Mark is left out of the insert and takes its default, 1.
    int n = 0;
    // The title "<null>" stands for a Null, which a QStringList could not tell from the empty
    // text.
    for (const QString& title : titles) {
        if (title == QLatin1String("<null>"))
            insert.bind(1);
        else
            insert.bind(1, title.toStdString());
        insert.bind(2, ++n);
        insert.exec();
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // second title would fail without this.
        insert.reset();
    }
    return path;
}

// Walks the table by its cursor and so leaves the cursor past the last row: a caller that needs a
// current row afterwards has to move to one. Null comes back as "<null>", apart from the empty
// text.
QStringList titlesInOrder(DbTable& table) {
    QStringList titles;
    for (bool ok = table.MoveFirst(); ok; ok = table.MoveNext())
        titles << (table.Field(0).isValid() ? table.Text(0) : QStringLiteral("<null>"));
    return titles;
}

// Gives empty bytes for a file that cannot be opened as well as for an empty one.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The slots share nothing but the folder; each opens its own connections and can be run alone.
class DbTableTest : public QObject {
    Q_OBJECT
private slots:
    void openingNeverCreates_data();
    void openingNeverCreates();
    void tableNamesIgnoreCase();
    void titleOrder_data();
    void titleOrder();
    void textColumnsFollowTheCursorsRows();
    void nullAndEmptyText();
    void addTakesColumnDefaults();
    void addRowsInOneStatement();
    void editAndDeleteMoveTheCursor();
    void findFirstInEachOrder();
    void transactionRollsBack();
    void readOnlyRefusesWrites();
    void commitWhileAnotherConnectionHasRead();
    void noJournalLeftAfterClose();
    void replaceFileRefusedWhileOpen();
    void replaceFileDropsALeftoverJournal();
    void replaceFileWaitsForAnotherWriter();
    void writesKeepTheOrderTheyLeave();
    void severalFieldsInOnePass();
    void deleteRowsByTheirIds_data();
    void deleteRowsByTheirIds();

private:
    // One folder for the whole run, deleted with the test object. As files stay in it from test to
    // test, each test needs file names of its own, and the data-driven ones put their tag or
    // numbers into the name.
    QTemporaryDir m_dir;
};

// The bytes "<dir>" are a marker for making a folder at the path rather than a file with that
// content.
void DbTableTest::openingNeverCreates_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("text file") << QByteArray("Title,Author\r\nnot a database at all\r\n") << true;
    QTest::newRow("folder") << QByteArray("<dir>") << true;
}

void DbTableTest::openingNeverCreates() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    const QString path = m_dir.filePath(QStringLiteral("open-%1.mdb").arg(QTest::currentDataTag()));
    if (bytes == "<dir>")
        QDir().mkpath(path);
    else if (exists) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // ReadWrite is the mode in which SQLite could create a missing file, ReadOnly the one in which
    // it could not; both have to refuse. A refused open must not stay counted either, or the path
    // would go on looking open.
    for (auto mode : {DbConnection::ReadWrite, DbConnection::ReadOnly}) {
        DbConnection db;
        QVERIFY_THROWS_EXCEPTION(DbError, db.Open(path, mode));
        QVERIFY(!db.IsOpen());
        QCOMPARE(DbConnection::OpenConnections(path), 0);
    }
    // Whatever was at the path is still there unchanged, and what was missing is still missing,
    // with no journal left beside it.
    QCOMPARE(QFileInfo::exists(path), exists);
    if (exists && bytes != "<dir>")
        QCOMPARE(contents(path), bytes);
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
}

void DbTableTest::tableNamesIgnoreCase() {
    const QString path = makeFile(m_dir.filePath(QStringLiteral("names.mdb")));
    DbConnection db;
    db.Open(path);
    QCOMPARE(db.FindTable(QStringLiteral("song list")), QStringLiteral("Song List"));
    QCOMPARE(db.FindTable(QStringLiteral("SONG LIST")), QStringLiteral("Song List"));
    QCOMPARE(db.FindTable(QStringLiteral("Songs")), QString());
    // A table that is not in the file is refused when the DbTable is constructed, not at the first
    // read.
    QVERIFY_THROWS_EXCEPTION(DbError, DbTable(db, QStringLiteral("Useage tracking data")));
    DbTable table(db, QStringLiteral("song list"));
    QCOMPARE(table.FieldCount(), 3);
    QCOMPARE(table.FieldNames().first(), QStringLiteral("Song"));
}

void DbTableTest::titleOrder_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("ordered");
    QTest::newRow("case ignored") << QStringList{"b", "A", "a", "B"}
                                  << QStringList{"A", "a", "b", "B"};
    QTest::newRow("equal titles keep stored order")
        << QStringList{"Zion", "Grace", "grace", "GRACE"}
        << QStringList{"Grace", "grace", "GRACE", "Zion"};
    // A plain ORDER BY in SQLite puts Null ahead of the empty text. Here the empty text, stored
    // second, stays ahead of the Null, stored third.
    QTest::newRow("empty and null first")
        << QStringList{"Abide", "", "<null>", "Amen"} << QStringList{"", "<null>", "Abide", "Amen"};
    // Case folds beyond ASCII too: the two spellings of "éden" are one title,
    // kept in stored order (accented letters sort after the plain alphabet).
    QTest::newRow("beyond ASCII") << QStringList{"éden", "Zeal", "Éden", "Echo"}
                                  << QStringList{"Echo", "Zeal", "éden", "Éden"};
}

void DbTableTest::titleOrder() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, ordered);
    // The index must make no difference to either order. Its NOCASE folds ASCII letters only and
    // would put "Éden" before "éden", though "éden" was stored first; and a stored-order read
    // answered from the index would come out by title.
    for (const bool indexed : {false, true}) {
        const QString path = makeFile(
            m_dir.filePath(
                QStringLiteral("order-%1-%2.mdb").arg(QTest::currentDataTag()).arg(indexed)),
            stored, indexed);
        DbConnection db;
        db.Open(path);
        DbTable byTitle(db, QStringLiteral("Song List"), DbTable::TitleOrder);
        QCOMPARE(titlesInOrder(byTitle), ordered);
        // Turns raw values into the marked texts of the expected lists, so that a Null returned as
        // empty text would show as a difference.
        const auto asText = [](const QVariantList& values) {
            QStringList texts;
            for (const QVariant& v : values)
                texts << (v.isValid() ? v.toString() : QStringLiteral("<null>"));
            return texts;
        };
        QCOMPARE(asText(byTitle.FieldValues(0)), ordered);
        DbTable byStorage(db, QStringLiteral("Song List"), DbTable::StoredOrder);
        QCOMPARE(titlesInOrder(byStorage), stored);
        QCOMPARE(asText(byStorage.FieldValues(0)), stored);
        // Several fields at once as text, in the cursor's order, Null as "".
        const QVector<QStringList> texts = byTitle.TextColumns({0, 1});
        // TextColumns gives Null as empty text, so the marker is taken out of the expected titles
        // as well.
        QStringList titles = ordered;
        titles.replaceInStrings(QStringLiteral("<null>"), QString());
        QCOMPARE(texts.value(0), titles);
        // The numbers come in title order: for "b", "A", "a", "B" they are 2, 3, 1, 4. Sorted by
        // value they must be 1 up to the number of rows, which shows that no row was read twice.
        QStringList numbers = texts.value(1);
        std::sort(numbers.begin(), numbers.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        for (int i = 0; i < numbers.size(); ++i)
            QCOMPARE(numbers[i], QString::number(i + 1));
    }
}

void DbTableTest::textColumnsFollowTheCursorsRows() {
    const QString path = makeFile(m_dir.filePath(QStringLiteral("columns.mdb")), {"B", "A"});
    DbConnection db;
    db.Open(path);
    DbTable table(db, QStringLiteral("Song List"), DbTable::TitleOrder);
    // Counting the rows makes the cursor read its order now, before the other connection adds its
    // row.
    QCOMPARE(table.RecordCount(), 2);
    // A row another connection stores after the order was read, far beyond
    // the others, is not the cursor's until it reads the order again.
    {
        SQLite::Database other(path.toStdString(), SQLite::OPEN_READWRITE);
        // The Num column has integer affinity, but SQLite keeps 7.5 as a real because it cannot be
        // turned into an integer without loss. It has to come back as the text "7.5".
        other.exec("INSERT INTO \"Song List\" (rowid, \"Song\", \"Num\") VALUES (1000000, "
                   "'AA', 7.5)");
    }
    QCOMPARE(table.TextColumns({0, 1}), (QVector<QStringList>{{"A", "B"}, {"2", "1"}}));
    table.Requery();
    QCOMPARE(table.TextColumns({0, 1}),
             (QVector<QStringList>{{"A", "AA", "B"}, {"2", "7.5", "1"}}));
    QVERIFY(table.TextColumns({}).isEmpty());
}

void DbTableTest::nullAndEmptyText() {
    const QString path = makeFile(m_dir.filePath(QStringLiteral("null.mdb")), {"", "<null>"});
    DbConnection db;
    db.Open(path);
    DbTable table(db, QStringLiteral("Song List"));
    QVERIFY(table.MoveFirst());
    QVERIFY(table.Field(0).isValid());
    // A null QString equals an empty one, so this line alone would not tell Null from empty text;
    // the isValid checks do.
    QCOMPARE(table.Field(0).toString(), QString());
    QVERIFY(table.MoveNext());
    QVERIFY(!table.Field(0).isValid());
    QCOMPARE(table.Text(0), QString());
    // Writing Null stores Null, and the empty text stays the empty text.
    table.Edit();
    // The row edited is the second one, its title Null and its number 2. It goes to an empty title
    // and a Null number, so both directions are tried in one update.
    table.SetField(0, QStringLiteral(""));
    table.SetField(1, QVariant());
    table.Update();
    QVERIFY(table.Field(0).isValid());
    QVERIFY(!table.Field(1).isValid());
}

void DbTableTest::addTakesColumnDefaults() {
    const QString path = makeFile(m_dir.filePath(QStringLiteral("defaults.mdb")), {"x"});
    DbConnection db;
    db.Open(path);
    DbTable table(db, QStringLiteral("Song List"));
    table.AddNew();
    table.SetField(0, QStringLiteral("New"));
    table.Update();
    // The row just stored is the current one after Update, so its fields can be read without a
    // move.
    QCOMPARE(table.Text(0), QStringLiteral("New"));
    QCOMPARE(table.Field(2), QVariant(qint64(1)));
    // Binding Null would have stored Null: the default only comes when the
    // field is left out.
    table.AddNew();
    table.SetField(2, QVariant());
    table.Update();
    QVERIFY(!table.Field(2).isValid());
    // A new row with no field set is still stored, with defaults throughout. SQL has a form of its
    // own for this, DEFAULT VALUES, as an insert cannot name an empty list of columns.
    table.AddNew();
    table.Update();
    QCOMPARE(table.Field(2), QVariant(qint64(1)));
    QCOMPARE(table.RecordCount(), 4);
}

// The bulk copies' rows: appended in order, the fields not named to their
// defaults, Null kept, the cursor's current row still current after them,
// and a row of the wrong length refused.
void DbTableTest::addRowsInOneStatement() {
    const QString path = makeFile(m_dir.filePath(QStringLiteral("rows.mdb")), {"b", "d"});
    DbConnection db;
    db.Open(path);
    DbTable table(db, QStringLiteral("Song List"), DbTable::TitleOrder);
    QVERIFY(table.MoveLast());
    QCOMPARE(table.Text(0), QStringLiteral("d"));
    // The values follow the list of field numbers, not the table's columns: with {1, 0}, 7 goes to
    // Num and "c" to the title. Both new titles sort before "d", so the current row has to be
    // found again at its new position.
    table.AddRows({1, 0}, {{qint64(7), QStringLiteral("c")}, {QVariant(), QStringLiteral("a")}});
    QCOMPARE(table.Text(0), QStringLiteral("d"));
    QCOMPARE(titlesInOrder(table), QStringList({"a", "b", "c", "d"}));
    // Stored order shows the rows as they were appended, "c" and then "a", each with Mark at its
    // default 1. The Null number of "a" was named in the list and so stays Null.
    DbTable stored(db, QStringLiteral("Song List"));
    QVERIFY(stored.MoveLast());
    QCOMPARE(stored.Values(), QVariantList({QStringLiteral("a"), QVariant(), qint64(1)}));
    QVERIFY(stored.MovePrevious());
    QCOMPARE(stored.Values(), QVariantList({QStringLiteral("c"), qint64(7), qint64(1)}));
    // One value for two fields, then a field number past the last column, which is 2. The count of
    // 4 after the requery shows that neither call stored a row.
    QVERIFY_THROWS_EXCEPTION(DbError, table.AddRows({0, 1}, {{QStringLiteral("short")}}));
    QVERIFY_THROWS_EXCEPTION(DbError, table.AddRows({5}, {{QStringLiteral("no such field")}}));
    table.Requery();
    QCOMPARE(table.RecordCount(), 4);
}

void DbTableTest::editAndDeleteMoveTheCursor() {
    const QString path =
        makeFile(m_dir.filePath(QStringLiteral("cursor.mdb")), {"b", "d", "a", "c"});
    DbConnection db;
    db.Open(path);
    // The order here is a, b, c, d. Renaming "a" to "e" makes it b, c, d, e with the edited row at
    // position 3, and position 1 is then "c".
    DbTable table(db, QStringLiteral("Song List"), DbTable::TitleOrder);
    QVERIFY(table.MoveFirst());
    QCOMPARE(table.Text(0), QStringLiteral("a"));
    // A changed title moves the row in the order; it stays current.
    table.Edit();
    table.SetField(0, QStringLiteral("e"));
    table.Update();
    QCOMPARE(table.Text(0), QStringLiteral("e"));
    QCOMPARE(table.Position(), 3);
    QVERIFY(table.MoveTo(1));
    QCOMPARE(table.Text(0), QStringLiteral("c"));
    // Deleting leaves a gap rather than a new current row: reading a field throws, and MoveNext
    // goes to the row that followed, "d", without skipping one. At the end of the table there is
    // none to go to, so MoveNext fails and MovePrevious comes back to "d".
    table.Delete();
    QVERIFY(!table.HasCurrent());
    QVERIFY_THROWS_EXCEPTION(DbError, table.Field(0));
    QVERIFY(table.MoveNext());
    QCOMPARE(table.Text(0), QStringLiteral("d"));
    QVERIFY(table.MoveLast());
    table.Delete();
    QVERIFY(!table.MoveNext());
    QVERIFY(table.AtEnd());
    QVERIFY(table.MovePrevious());
    QCOMPARE(table.Text(0), QStringLiteral("d"));
    QCOMPARE(titlesInOrder(table), (QStringList{"b", "d"}));
    QVERIFY(table.MoveFirst());
    QVERIFY(!table.MovePrevious());
    QVERIFY(table.AtStart());
    // An edit not stored before a move is dropped.
    QVERIFY(table.MoveFirst());
    table.Edit();
    table.SetField(0, QStringLiteral("lost"));
    QVERIFY(table.MoveNext());
    QVERIFY(!table.Editing());
    // The move ended the edit, so there is nothing for Update to store and it throws.
    QVERIFY_THROWS_EXCEPTION(DbError, table.Update());
    QCOMPARE(titlesInOrder(table), (QStringList{"b", "d"}));
}

void DbTableTest::findFirstInEachOrder() {
    const QString path = makeFile(m_dir.filePath(QStringLiteral("find.mdb")), {"b", "a", "c", "a"});
    DbConnection db;
    db.Open(path);
    auto isA = [](const QVariant& v) { return v.toString() == QLatin1String("a"); };
    DbTable stored(db, QStringLiteral("Song List"));
    // The two rows titled "a" have the numbers 2 and 4; the first in stored order is number 2.
    QVERIFY(stored.FindFirst(0, isA));
    QCOMPARE(stored.Field(1), QVariant(qint64(2)));
    DbTable byTitle(db, QStringLiteral("Song List"), DbTable::TitleOrder);
    // Starting from the last row shows that FindFirst searches from the top and not onward from
    // the cursor.
    byTitle.MoveLast();
    QVERIFY(byTitle.FindFirst(0, isA));
    QCOMPARE(byTitle.Position(), 0);
    // A search without a match returns false and leaves the cursor on the row it had.
    QVERIFY(!byTitle.FindFirst(0, [](const QVariant&) { return false; }));
    QCOMPARE(byTitle.Position(), 0);
}

void DbTableTest::transactionRollsBack() {
    const QString path = makeFile(m_dir.filePath(QStringLiteral("rollback.mdb")), {"a"});
    DbConnection db;
    db.Open(path);
    try {
        DbTransaction transaction(db);
        DbTable table(db, QStringLiteral("Song List"));
        table.AddNew();
        table.Update();
        // The throw destroys the table first and then the transaction, which was never committed
        // and so rolls back before the handler is reached. The added row goes with it, and the
        // count stays 1.
        throw DbError(QStringLiteral("failure halfway"));
    } catch (const DbError&) {
    }
    QVERIFY(!db.InTransaction());
    QCOMPARE(DbTable(db, QStringLiteral("Song List")).RecordCount(), 1);
}

void DbTableTest::readOnlyRefusesWrites() {
    const QString path = makeFile(m_dir.filePath(QStringLiteral("readonly.mdb")), {"a"});
    const QByteArray before = contents(path);
    DbConnection db;
    db.Open(path, DbConnection::ReadOnly);
    DbTable table(db, QStringLiteral("Song List"));
    table.Edit();
    table.SetField(0, QStringLiteral("b"));
    // Edit and SetField only gather the change; the read-only connection refuses it when Update
    // writes to the file.
    QVERIFY_THROWS_EXCEPTION(DbError, table.Update());
    db.Close();
    QCOMPARE(contents(path), before);
}

void DbTableTest::commitWhileAnotherConnectionHasRead() {
    const QString path = makeFile(m_dir.filePath(QStringLiteral("two.mdb")), {"a", "b"});
    DbConnection reader, writer;
    reader.Open(path);
    writer.Open(path);
    QCOMPARE(DbConnection::OpenConnections(path), 2);
    // The reader has a current row while the writer commits. With a rollback journal SQLite cannot
    // commit while another connection still holds a read lock, so the cursor must not keep a
    // statement open between calls.
    DbTable readTable(reader, QStringLiteral("Song List"), DbTable::TitleOrder);
    QVERIFY(readTable.MoveFirst());
    QCOMPARE(readTable.Text(0), QStringLiteral("a"));
    {
        DbTransaction transaction(writer);
        DbTable writeTable(writer, QStringLiteral("Song List"));
        writeTable.AddNew();
        writeTable.SetField(0, QStringLiteral("0 first"));
        writeTable.Update();
        transaction.Commit();
    }
    // The reader still stands on its row and sees the new one after a requery.
    QCOMPARE(readTable.Text(0), QStringLiteral("a"));
    // "0 first" sorts ahead of "a", so the current row moves from position 0 to 1. Requery has to
    // follow the row and not the position.
    readTable.Requery();
    QCOMPARE(readTable.Text(0), QStringLiteral("a"));
    QCOMPARE(readTable.RecordCount(), 3);
    // And the reader can write in turn.
    readTable.Edit();
    readTable.SetField(1, 42);
    readTable.Update();
    reader.Close();
    // Closing takes just the reader off the count for this file, though its table object still
    // exists.
    QCOMPARE(DbConnection::OpenConnections(path), 1);
}

void DbTableTest::noJournalLeftAfterClose() {
    const QString path = makeFile(m_dir.filePath(QStringLiteral("journal.mdb")), {"a"});
    {
        DbConnection db;
        db.Open(path);
        // Two kinds of write are tried, one inside a transaction and one after its commit, as each
        // uses a journal.
        DbTransaction transaction(db);
        DbTable table(db, QStringLiteral("Song List"));
        table.AddNew();
        table.Update();
        transaction.Commit();
        DbTable again(db, QStringLiteral("Song List"));
        QVERIFY(again.MoveFirst());
        again.Edit();
        again.SetField(0, QStringLiteral("changed"));
        again.Update();
    }
    // The pattern would also catch "-journal", "-wal" and "-shm" files beside the database.
    QStringList left = QDir(m_dir.path()).entryList({QStringLiteral("journal.mdb*")});
    QCOMPARE(left, QStringList{QStringLiteral("journal.mdb")});
    SQLite::Database check(path.toStdString(), SQLite::OPEN_READONLY);
    // Write-ahead logging is recorded in the database file itself, so a new connection would
    // report "wal" here if it had been turned on.
    QCOMPARE(QString::fromStdString(check.execAndGet("PRAGMA journal_mode").getString()),
             QStringLiteral("delete"));
}

void DbTableTest::replaceFileRefusedWhileOpen() {
    const QString path = makeFile(m_dir.filePath(QStringLiteral("refuse.mdb")), {"a", "b"});
    const QByteArray before = contents(path);
    QString error;
    {
        DbConnection open;
        open.Open(path, DbConnection::ReadOnly);
        // Even an open for reading only is enough to refuse the replacement, and the refusal
        // leaves the bytes as they were.
        QVERIFY(!DbConnection::ReplaceFile(path, path, &error));
        QVERIFY(error.contains(QLatin1String("in use")));
    }
    QCOMPARE(contents(path), before);
    // Once closed, the file can be replaced whole.
    const QString copy = makeFile(m_dir.filePath(QStringLiteral("replace.mdb")), {"x"});
    QVERIFY2(DbConnection::ReplaceFile(path, copy, &error), qPrintable(error));
    QCOMPARE(contents(copy), before);
    // Names that begin with a dot are hidden on Unix, so without QDir::Hidden this list would be
    // empty whatever was left behind.
    QCOMPARE(QDir(m_dir.path())
                 .entryList({QStringLiteral(".canticorama-saving-*")}, QDir::Files | QDir::Hidden),
             QStringList());
}

void DbTableTest::replaceFileDropsALeftoverJournal() {
    // A crash left a journal beside the file about to be replaced; it belongs
    // to the old file and must not be played into the copy.
    const QString source = makeFile(m_dir.filePath(QStringLiteral("new.mdb")), {"new"});
    const QString target = makeFile(m_dir.filePath(QStringLiteral("old.mdb")), {"old"});
    QFile journal(target + QStringLiteral("-journal"));
    QVERIFY(journal.open(QIODevice::WriteOnly));
    // The content is filler and no valid journal header; what counts is that a file of this name
    // stands beside the target.
    journal.write(QByteArray(512, 'j'));
    journal.close();
    QString error;
    QVERIFY2(DbConnection::ReplaceFile(source, target, &error), qPrintable(error));
    // Checked before the database is opened, so it is ReplaceFile that must have removed the
    // journal and not SQLite on opening.
    QVERIFY(!QFile::exists(target + QStringLiteral("-journal")));
    DbConnection db;
    db.Open(target, DbConnection::ReadOnly);
    DbTable table(db, QStringLiteral("Song List"));
    QCOMPARE(titlesInOrder(table), QStringList{QStringLiteral("new")});
}

void DbTableTest::replaceFileWaitsForAnotherWriter() {
    // A write another connection holds open past the wait keeps the file
    // from being replaced: renamed over, the write would vanish with it.
    const QString source = makeFile(m_dir.filePath(QStringLiteral("mine.mdb")), {"mine"});
    const QString target = makeFile(m_dir.filePath(QStringLiteral("theirs.mdb")), {"theirs"});
    // Opened through SQLiteCpp and not as a DbConnection, so it is the lock on the file that has
    // to be noticed.
    SQLite::Database other(target.toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    other.exec("UPDATE \"Song List\" SET \"Song\" = 'written'");
    QString error;
    // Starts as true so that the false below can only come from the call: a busy writer is
    // reported apart from a file that cannot be written.
    bool cannotWrite = true;
    QVERIFY(!DbConnection::ReplaceFile(source, target, &error, &cannotWrite));
    QCOMPARE(error, DbConnection::WriterBusyText(target));
    QVERIFY(!cannotWrite);
    QCOMPARE(
        QDir(m_dir.path()).entryList({QStringLiteral(".compact-*")}, QDir::Hidden | QDir::Files),
        QStringList());
    // The other writer can still finish, and the target then holds its text "written" and not the
    // "mine" of the refused replacement.
    other.exec("COMMIT");
    DbConnection db;
    db.Open(target, DbConnection::ReadOnly);
    DbTable table(db, QStringLiteral("Song List"));
    QCOMPARE(titlesInOrder(table), QStringList{QStringLiteral("written")});
}

void DbTableTest::writesKeepTheOrderTheyLeave() {
    // The order a cursor keeps after its own writes is the order a fresh
    // read gives, whether it was kept or read again.
    const QString path = makeFile(m_dir.filePath(QStringLiteral("order.mdb")), {"b", "", "a"});
    DbConnection db;
    db.Open(path);
    DbTable table(db, QStringLiteral("Song List"), DbTable::TitleOrder);
    // Row ids are compared and not titles, because they also tell rows with equal or missing
    // titles apart.
    const auto freshOrder = [&db] {
        DbTable fresh(db, QStringLiteral("Song List"), DbTable::TitleOrder);
        QVector<qint64> rows;
        for (bool ok = fresh.MoveFirst(); ok; ok = fresh.MoveNext())
            rows << fresh.RowId();
        return rows;
    };
    // The walk moves the cursor, so it returns to the row it began on; the checks and edits that
    // follow rely on that row being current. It needs a current row to begin with.
    const auto keptOrder = [&table] {
        const qint64 current = table.RowId();
        QVector<qint64> rows;
        for (bool ok = table.MoveFirst(); ok; ok = table.MoveNext())
            rows << table.RowId();
        table.MoveToRowId(current);
        return rows;
    };
    // A row without a title comes after the rows without one, and is current.
    table.AddNew();
    table.SetField(1, 9);
    const qint64 added = table.Update();
    QCOMPARE(table.RowId(), added);
    // The titles are now "", Null, "a", "b", which puts the new row at position 1.
    QCOMPARE(table.Position(), 1);
    QCOMPARE(keptOrder(), freshOrder());
    // An edit of another field keeps the row where it was.
    QVERIFY(table.MoveLast());
    table.Edit();
    table.SetField(1, 5);
    table.Update();
    QCOMPARE(table.Text(0), QStringLiteral("b"));
    QCOMPARE(keptOrder(), freshOrder());
    // A new title moves it.
    table.Edit();
    table.SetField(0, QStringLiteral("0"));
    table.Update();
    QCOMPARE(table.Text(0), QStringLiteral("0"));
    // With "b" renamed to "0" the order is "", Null, "0", "a", and the edited row goes from
    // position 3 to 2.
    QCOMPARE(table.Position(), 2);
    QCOMPARE(keptOrder(), freshOrder());
    // A titled new row takes its place by title.
    table.AddNew();
    table.SetField(0, QStringLiteral("aa"));
    table.Update();
    QCOMPARE(table.Text(0), QStringLiteral("aa"));
    QCOMPARE(keptOrder(), freshOrder());
}

void DbTableTest::severalFieldsInOnePass() {
    const QString path =
        makeFile(m_dir.filePath(QStringLiteral("fields.mdb")), {"b", "<null>", "A", "a", "C"});
    DbConnection db;
    db.Open(path);
    // A row deleted by another connection after the order was read reads Null.
    DbTable byTitle(db, QStringLiteral("Song List"), DbTable::TitleOrder);
    // Called for its effect and not its result: it makes the cursor read its order while row 4 is
    // still there.
    byTitle.RecordCount();
    {
        SQLite::Database other(path.toStdString(), SQLite::OPEN_READWRITE);
        other.exec("DELETE FROM \"Song List\" WHERE \"Num\" = 4");
    }
    // The lists come in the order the fields were asked for, Num first and then the title.
    const QList<QVariantList> values = byTitle.FieldValues({1, 0});
    QCOMPARE(values.size(), 2);
    // The title order was Null, "A", "a", "b", "C", with the numbers 2, 3, 4, 1, 5. The deleted
    // "a" keeps its place as a Null in both lists, so an index still means the same row in each.
    QCOMPARE(values[0], (QVariantList{qint64(2), qint64(3), QVariant(), qint64(1), qint64(5)}));
    QCOMPARE(values[1], (QVariantList{QVariant(), "A", QVariant(), "b", "C"}));
    QCOMPARE(byTitle.FieldValues(1), values[0]);
    DbTable byStorage(db, QStringLiteral("Song List"));
    // The list type is written out because a bare {0} would match the overload taking a single
    // int. This cursor reads its order after the deletion, so it has four rows and no gap.
    QCOMPARE(byStorage.FieldValues(QList<int>{0}).value(0),
             (QVariantList{"b", QVariant(), "A", "C"}));
}

void DbTableTest::deleteRowsByTheirIds_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("step");
    // Every third of ten rows is four ids. The next rows give 600 and 1000 ids, which by their
    // names means chunks of 500: a full one with 100 left over, and two full ones with nothing
    // over. The last also empties the table.
    QTest::newRow("a few") << 10 << 3;
    QTest::newRow("one chunk and a shorter one") << 1200 << 2;
    QTest::newRow("exactly two chunks") << 1000 << 1;
}

void DbTableTest::deleteRowsByTheirIds() {
    QFETCH(int, rows);
    QFETCH(int, step);
    // Titles are stored in falling order, "Song 00010" down to "Song 00001" for ten rows, so title
    // order is the exact reverse of stored order. The padding to five digits makes text order
    // agree with number order.
    QStringList titles;
    for (int i = 0; i < rows; ++i)
        titles << QStringLiteral("Song %1").arg(rows - i, 5, 10, QLatin1Char('0'));
    const QString path =
        makeFile(m_dir.filePath(QStringLiteral("delete-%1-%2.mdb").arg(rows).arg(step)), titles);
    DbConnection db;
    db.Open(path);
    DbTable table(db, QStringLiteral("Song List"), DbTable::TitleOrder);
    const QVector<qint64> ids = table.RowIds();
    QCOMPARE(ids.size(), rows);
    QVector<qint64> doomed;
    QStringList left;
    for (int i = 0; i < rows; ++i) {
        // The ids come in title order, so ids[i] belongs to titles[rows - 1 - i]. With ten rows
        // and a step of 3, songs 1, 4, 7 and 10 go and 2, 3, 5, 6, 8 and 9 stay.
        if (i % step == 0)
            doomed << ids[i];
        else
            left << titles[rows - 1 - i];
    }
    table.DeleteRows(doomed);
    QVERIFY(!table.HasCurrent());
    QCOMPARE(table.RecordCount(), int(left.size()));
    QCOMPARE(titlesInOrder(table), left);
    // The used cursor's own order and one newly read from the file must both give the remaining
    // titles.
    DbTable fresh(db, QStringLiteral("Song List"), DbTable::TitleOrder);
    QCOMPARE(titlesInOrder(fresh), left);
}

// The tests need no window, so a core application without a display is enough.
QTEST_GUILESS_MAIN(DbTableTest)
#include "tst_dbtable.moc"
