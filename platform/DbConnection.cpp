#include "platform/DbConnection.h"

#include "platform/AtomicFile.h"
#include "platform/DbError.h"
#include "platform/DbWriteLock.h"
#include "platform/OwnFiles.h"
#include "platform/RegularFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <atomic>
#include <sqlite3.h>

namespace {
// Connections open in this process, by file. Compacting or replacing a file
// under an open connection would pull the file from under it.
QMutex registryMutex;
QHash<QString, int>& registry() {
    static QHash<QString, int> counts;
    return counts;
}

std::atomic<quint64>& DbCommittedWrites() {
    static std::atomic<quint64> commits{0};
    return commits;
}

// Called by SQLite as each write transaction commits; a non-zero answer would
// turn the commit into a rollback.
int DbCountCommit(void*) {
    ++DbCommittedWrites();
    return 0;
}

QString describe(const SQLite::Exception& e) {
    return QString::fromUtf8(e.what());
}

std::string utf8(const QString& s) {
    return s.toStdString();
}

} // namespace

DbConnection::DbConnection() = default;

DbConnection::~DbConnection() {
    Close();
}

QString DbConnection::Key(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

int DbConnection::OpenConnections(const QString& path) {
    QMutexLocker lock(&registryMutex);
    return registry().value(Key(path), 0);
}

quint64 DbConnection::CommitsSoFar() {
    return DbCommittedWrites();
}

void DbConnection::Open(const QString& path, Mode mode) {
    Close();
    // SQLite opens whatever it is given and would block on a FIFO for good:
    // only a regular file reaches it. A file that cannot be read is left to
    // SQLite, which says why.
    RegularFileReader kind(path);
    if (!kind.Open(RegularFileReader::AnySize)) {
        if (kind.State() == RegularFileReader::Status::Missing)
            throw DbError(QStringLiteral("The song file %1 does not exist.").arg(path));
        if (kind.State() == RegularFileReader::Status::NotRegular)
            throw DbError(
                QStringLiteral("Can't open %1 as a song file: %2").arg(path, kind.ErrorString()));
    }
    kind.Close();
    // A connection is used by one thread at a time (the thread that opened
    // it), so SQLite need not lock it around every call: reading a whole
    // table a field at a time spent a fifth of its time in those locks.
    const int flags =
        (mode == ReadOnly ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE) | SQLite::OPEN_NOMUTEX;
    try {
        auto db = std::make_unique<SQLite::Database>(utf8(path), flags, BusyTimeoutMs);
        // SQLite opens any file lazily; reading the schema tells a database
        // from a file of another kind before anyone relies on it.
        db->execAndGet("SELECT count(*) FROM sqlite_master");
        if (mode == ReadWrite) {
            db->execAndGet("PRAGMA journal_mode=DELETE");
            sqlite3_commit_hook(db->getHandle(), DbCountCommit, nullptr);
        }
        m_db = std::move(db);
    } catch (const SQLite::Exception& e) {
        throw DbError(QStringLiteral("Can't open %1 as a song file: %2").arg(path, describe(e)));
    }
    m_path = path;
    m_mode = mode;
    m_key = Key(path);
    QMutexLocker lock(&registryMutex);
    ++registry()[m_key];
}

void DbConnection::Close() {
    if (!m_db)
        return;
    if (m_inTransaction) {
        m_db->tryExec("ROLLBACK");
        m_inTransaction = false;
    }
    m_db.reset();
    QMutexLocker lock(&registryMutex);
    if (--registry()[m_key] <= 0)
        registry().remove(m_key);
    m_key.clear();
}

SQLite::Database& DbConnection::Handle() {
    if (!m_db)
        throw DbError(QStringLiteral("The song file is not open."));
    return *m_db;
}

QStringList DbConnection::TableNames() {
    QStringList names;
    try {
        SQLite::Statement query(Handle(),
                                "SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid");
        while (query.executeStep())
            names << QString::fromStdString(query.getColumn(0).getString());
    } catch (const SQLite::Exception& e) {
        throw DbError(describe(e));
    }
    return names;
}

QString DbConnection::FindTable(const QString& name) {
    for (const QString& table : TableNames())
        if (table.compare(name, Qt::CaseInsensitive) == 0)
            return table;
    return {};
}

QString DbConnection::RequireTable(const QString& name) {
    const QString table = FindTable(name);
    if (table.isEmpty())
        throw DbError(QStringLiteral("The song file %1 has no table \"%2\".").arg(m_path, name));
    return table;
}

QStringList DbConnection::ColumnNames(const QString& table) {
    QStringList names;
    try {
        SQLite::Statement query(Handle(), "SELECT name FROM pragma_table_info(?) ORDER BY cid");
        query.bind(1, utf8(table));
        while (query.executeStep())
            names << QString::fromStdString(query.getColumn(0).getString());
    } catch (const SQLite::Exception& e) {
        throw DbError(describe(e));
    }
    return names;
}

void DbConnection::Execute(const QString& sql) {
    try {
        Handle().exec(utf8(sql));
    } catch (const SQLite::Exception& e) {
        throw DbError(describe(e));
    }
}

QString DbConnection::QuoteName(const QString& identifier) {
    QString quoted = identifier;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void DbConnection::BeginTransaction() {
    if (m_inTransaction)
        throw DbError(QStringLiteral("A transaction is already open on %1.").arg(m_path));
    Execute(QStringLiteral("BEGIN IMMEDIATE"));
    m_inTransaction = true;
}

void DbConnection::Commit() {
    if (!m_inTransaction)
        throw DbError(QStringLiteral("No transaction is open on %1.").arg(m_path));
    Execute(QStringLiteral("COMMIT"));
    m_inTransaction = false;
}

void DbConnection::Rollback() {
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    if (m_db)
        m_db->tryExec("ROLLBACK");
}

void DbConnection::VacuumInto(SQLite::Database& db, const QString& scratch) {
    SQLite::Statement vacuum(db, "VACUUM INTO ?");
    vacuum.bind(1, utf8(scratch));
    vacuum.exec();
}

QStringList DbConnection::IntegrityProblems(SQLite::Database& db) {
    SQLite::Statement check(db, "PRAGMA integrity_check");
    QStringList problems;
    while (check.executeStep()) {
        const QString line = QString::fromStdString(check.getColumn(0).getString());
        if (line != QLatin1String("ok"))
            problems << line;
    }
    return problems;
}

QString DbConnection::WriterBusyText(const QString& path) {
    return QStringLiteral("Another program is writing to %1.").arg(path);
}

bool DbConnection::ReplaceFile(const QString& source, const QString& target, QString* error,
                               bool* cannotWrite, const DbWriteLock* callersLock) {
    auto fail = [error, cannotWrite](const QString& message, bool writing) {
        if (error)
            *error = message;
        if (cannotWrite)
            *cannotWrite = writing;
        return false;
    };
    if (OpenConnections(target) > 0)
        return fail(QStringLiteral("The song file %1 is in use.").arg(target), false);
    // The copy reads the source whole: a FIFO or a device would never end.
    RegularFileReader kind(source);
    if (!kind.Open(RegularFileReader::AnySize))
        return fail(QStringLiteral("Can't read %1: %2").arg(source, kind.ErrorString()), false);
    DbWriteLock ownLock;
    if (!callersLock && ownLock.Take(target) == DbWriteLock::Busy)
        return fail(WriterBusyText(target), false);
    // A journal left beside the target by a crash belongs to the old file:
    // SQLite would roll it back into the copy at the next open. It is put
    // aside (under a name of the program's own) while the copy is made, and
    // back should the copy fail, as it holds what makes the old file whole.
    const QString journal = target + QStringLiteral("-journal");
    QString aside;
    QString why;
    const auto journalNames = [&] {
        return QStringList{QFileInfo(journal).fileName(), QFileInfo(aside).fileName()};
    };
    if (QFileInfo::exists(journal) || QFileInfo(journal).isSymLink()) {
        aside = OwnFiles::MakeScratch(journal, &why);
        if (aside.isEmpty() || !OwnFiles::MoveNamed(journal, aside, journalNames(), &why)) {
            OwnFiles::Remove(aside);
            return fail(QStringLiteral("Can't remove %1.").arg(journal), true);
        }
    }
    // The copy replaces the file whole, synced first, keeping a link a link
    // and the old file's permissions; until then the old file stands.
    QString writeError;
    const bool copied = kind.CopyTo(target, &writeError);
    if (!copied) {
        if (!aside.isEmpty())
            OwnFiles::MoveNamed(aside, journal, journalNames());
        if (!writeError.isEmpty())
            return fail(QStringLiteral("Can't copy %1 to %2: %3").arg(source, target, writeError),
                        true);
        return fail(QStringLiteral("Can't read %1: %2").arg(source, kind.ErrorString()), false);
    }
    OwnFiles::Remove(aside);
    return true;
}
