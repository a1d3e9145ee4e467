#include "utilities/convert/SongFileUpgrade.h"

#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/OwnFiles.h"
#include "platform/ProgramEnd.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "utilities/common/SongFileBackup.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace {
struct Column {
    QString name;
    QString type;
    bool notNull = false;
    QString defaultValue; // the default's SQL text; "" for none
    int primaryKey = 0;
};

QList<Column> columnsOf(DbConnection& db, const QString& table) {
    QList<Column> columns;
    SQLite::Statement query(db.Handle(), "SELECT name, type, \"notnull\", dflt_value, pk FROM "
                                         "pragma_table_info(?) ORDER BY cid");
    query.bind(1, table.toStdString());
    while (query.executeStep()) {
        Column c;
        c.name = QString::fromStdString(query.getColumn(0).getString());
        c.type = QString::fromStdString(query.getColumn(1).getString());
        c.notNull = query.getColumn(2).getInt() != 0;
        if (!query.getColumn(3).isNull())
            c.defaultValue = QString::fromStdString(query.getColumn(3).getString());
        c.primaryKey = query.getColumn(4).getInt();
        columns << c;
    }
    return columns;
}

// A declared type as the schema wrote it, when it is made of names and
// numbers only; a quoted type (SQLite takes one) is dropped rather than
// spliced into a statement.
bool plainType(const QString& type) {
    for (QChar ch : type)
        if (!ch.isLetterOrNumber() && !QStringLiteral(" _(),+-").contains(ch))
            return false;
    return true;
}

// A default as the schema wrote it, when it is a single literal (a number,
// a quoted text, a blob, NULL, TRUE, FALSE or the current time): anything
// else from the old file is dropped rather than spliced into a statement,
// where it could end the default and declare more.
bool literalDefault(const QString& value) {
    static const QRegularExpression literal(
        QStringLiteral("^\\s*(?:[+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:[eE][+-]?\\d+)?|'(?:[^']|'')*'|"
                       "[xX]'[0-9A-Fa-f]*'|NULL|TRUE|FALSE|CURRENT_TIME|CURRENT_DATE|"
                       "CURRENT_TIMESTAMP)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return literal.match(value).hasMatch();
}

QString definition(const Column& c) {
    QString sql = DbConnection::QuoteName(c.name);
    if (!c.type.isEmpty() && plainType(c.type))
        sql += QLatin1Char(' ') + c.type;
    if (c.primaryKey)
        sql += QStringLiteral(" PRIMARY KEY");
    if (c.notNull)
        sql += QStringLiteral(" NOT NULL");
    if (!c.defaultValue.isEmpty() && literalDefault(c.defaultValue))
        sql += QStringLiteral(" DEFAULT (") + c.defaultValue + QLatin1Char(')');
    return sql;
}

// The statements that make the table's indexes again, written here from
// what SQLite lists of each (its name, whether unique, its columns with
// their collation and order), never the old file's own text: that text is
// outside input, and a trigger's body in it would run with every later write
// of the program. An index this cannot write (on an expression, partial, or
// with a collation SQLite does not build in) is left out, as are triggers; a
// song file the program makes has neither.
QStringList indexesOf(DbConnection& db, const QString& table) {
    struct Index {
        QString name;
        bool unique = false;
    };
    QList<Index> indexes;
    {
        SQLite::Statement list(db.Handle(), "SELECT name, \"unique\", origin, partial FROM "
                                            "pragma_index_list(?) ORDER BY seq DESC");
        list.bind(1, table.toStdString());
        while (list.executeStep())
            if (list.getColumn(2).getString() == "c" && list.getColumn(3).getInt() == 0)
                indexes.append({QString::fromStdString(list.getColumn(0).getString()),
                                list.getColumn(1).getInt() != 0});
    }
    static const QStringList builtIn{QStringLiteral("BINARY"), QStringLiteral("NOCASE"),
                                     QStringLiteral("RTRIM")};
    QStringList statements;
    for (const Index& index : indexes) {
        SQLite::Statement columns(db.Handle(),
                                  "SELECT cid, name, \"desc\", coll FROM "
                                  "pragma_index_xinfo(?) WHERE key = 1 ORDER BY seqno");
        columns.bind(1, index.name.toStdString());
        QStringList keys;
        bool writable = true;
        while (columns.executeStep()) {
            const QString collation =
                QString::fromStdString(columns.getColumn(3).getString()).toUpper();
            if (columns.getColumn(0).getInt() < 0 || columns.getColumn(1).isNull() ||
                !builtIn.contains(collation)) {
                writable = false;
                break;
            }
            keys << DbConnection::QuoteName(
                        QString::fromStdString(columns.getColumn(1).getString())) +
                        QStringLiteral(" COLLATE ") + collation +
                        (columns.getColumn(2).getInt() ? QStringLiteral(" DESC") : QString());
        }
        if (!writable || keys.isEmpty())
            continue;
        statements << QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                          .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(),
                               DbConnection::QuoteName(index.name), DbConnection::QuoteName(table),
                               keys.join(QStringLiteral(", ")));
    }
    return statements;
}

// One statement alone: SQLite compiles the first statement of the text and
// leaves the rest.
void execOne(DbConnection& db, const QString& sql) {
    SQLite::Statement statement(db.Handle(), sql.toStdString());
    statement.exec();
}
} // namespace

void SongFileUpgrade::UpgradeTables(DbConnection& db) {
    try {
        const QString songs = db.RequireTable(SongFileLayout::SongTable());
        const QString usage = db.RequireTable(SongFileLayout::UsageTable());
        QList<Column> columns = columnsOf(db, songs);
        if (columns.size() <= SongFileLayout::VersionMarker)
            throw DbError(QStringLiteral("\"%1\" has too few fields.").arg(songs));
        const QString format = SongFileLayout::FieldName(SongFileLayout::Format);
        for (const Column& c : columns)
            if (c.name.compare(format, Qt::CaseInsensitive) == 0)
                throw DbError(
                    QStringLiteral("\"%1\" has a field \"%2\" already.").arg(songs, c.name));

        QStringList names;
        QStringList selected;
        for (int i = 0; i < columns.size(); ++i) {
            names << DbConnection::QuoteName(columns[i].name);
            selected << (i == SongFileLayout::VersionMarker ? QStringLiteral("1") : names.last());
        }
        columns[SongFileLayout::VersionMarker].defaultValue = QStringLiteral("1");
        QStringList definitions;
        for (const Column& c : columns)
            definitions << definition(c);
        definitions << DbConnection::QuoteName(format) + QStringLiteral(" TEXT");

        QString building = songs + QStringLiteral(" upgraded");
        while (!db.FindTable(building).isEmpty())
            building += QLatin1Char('_');
        const QStringList indexes = indexesOf(db, songs);
        execOne(db, QStringLiteral("CREATE TABLE %1 (%2)")
                        .arg(DbConnection::QuoteName(building),
                             definitions.join(QStringLiteral(", "))));
        execOne(db,
                QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT rowid, %3 FROM %4 ORDER BY rowid")
                    .arg(DbConnection::QuoteName(building), names.join(QStringLiteral(", ")),
                         selected.join(QStringLiteral(", ")), DbConnection::QuoteName(songs)));
        db.Execute(QStringLiteral("DROP TABLE ") + DbConnection::QuoteName(songs));
        db.Execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                       .arg(DbConnection::QuoteName(building), DbConnection::QuoteName(songs)));
        for (const QString& sql : indexes)
            execOne(db, sql);

        const QString usageTable = DbConnection::QuoteName(usage);
        db.Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT")
                       .arg(usageTable, DbConnection::QuoteName(QStringLiteral("Type use"))));
        db.Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 INTEGER")
                       .arg(usageTable, DbConnection::QuoteName(QStringLiteral("Copies"))));
    } catch (const SQLite::Exception& e) {
        throw DbError(QString::fromUtf8(e.what()));
    }
}

void SongFileUpgrade::StopOnEnd(DbConnection& db) {
    // Asked every thousand steps of SQLite's machine: a copy of many songs
    // stops within a moment of the request.
    sqlite3_progress_handler(
        db.Handle().getHandle(), 1000, [](void*) { return ProgramEnd::Requested() ? 1 : 0; },
        nullptr);
}

void SongFileUpgrade::EndAsked() {
    if (ProgramEnd::Requested())
        throw DbError(QStringLiteral("The program was asked to end."));
}

void SongFileUpgrade::Unwatch(DbConnection& db) {
    if (db.IsOpen())
        sqlite3_progress_handler(db.Handle().getHandle(), 0, nullptr, nullptr);
}

SongFileUpgrade::Outcome SongFileUpgrade::Upgrade(const QString& path, QString* backupPath) {
    DbConnection db;
    const QString backup = SongFileBackup::NextBackupPath(path, 1);
    try {
        if (backup.isEmpty())
            return Outcome::BackupFailed;
        db.Open(path);
        StopOnEnd(db);
        db.BeginTransaction();
        if (!SongFileBackup::CopyLocked(db, backup)) {
            OwnFiles::Remove(backup);
            return Outcome::BackupFailed;
        }
    } catch (const DbError&) {
        OwnFiles::Remove(backup);
        return Outcome::BackupFailed;
    }
    if (backupPath)
        *backupPath = backup;
    try {
        EndAsked();
        UpgradeTables(db);
        // A schema the steps above took for a song file's can still give a
        // file the program refuses (a text column where the marker stands):
        // only a file the program's own probe reads as 1.5 is kept.
        if (SongFileVersion(db) != SongFileVersion15)
            throw DbError(QStringLiteral("The upgraded file does not read as version 1.5."));
        EndAsked();
        db.Commit();
        db.Close();
        return Outcome::Converted;
    } catch (const DbError&) {
        // The rollback puts every page back: the file is the one copied.
        Unwatch(db);
        db.Rollback();
        db.Close();
        OwnFiles::Remove(backup);
        if (backupPath)
            backupPath->clear();
        return Outcome::ConversionFailed;
    }
}
