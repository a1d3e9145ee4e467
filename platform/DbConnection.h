#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace SQLite {
class Database;
}
class DbWriteLock;

// One connection to a song file (an SQLite database). Opening never creates a
// file: a missing path is a failure. Several connections to one file may be
// open at once (the editor's New Song opens a second one, the usage writer its
// own), so no statement outlives the call that made it and a busy timeout lets
// a writer wait for a reader. The journal mode is DELETE, so a closed song file
// is one file that can be copied whole.
//
// Every failure throws DbError.
class DbConnection {
public:
    enum Mode { ReadWrite, ReadOnly };

    DbConnection();
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    void Open(const QString& path, Mode mode = ReadWrite);
    // Closing a closed connection does nothing; an open transaction is rolled back.
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    QString Path() const { return m_path; }
    bool IsReadOnly() const { return m_mode == ReadOnly; }

    // The stored name of a table, found without regard to case; "" when absent.
    QString FindTable(const QString& name);
    // As FindTable, but a missing table throws DbError naming it.
    QString RequireTable(const QString& name);
    QStringList TableNames();
    QStringList ColumnNames(const QString& table);

    // Statements with bound parameters only; identifiers come from the file's
    // own schema and are quoted by QuoteName.
    void Execute(const QString& sql);
    static QString QuoteName(const QString& identifier);

    // A write transaction takes the write lock at once, so two writers wait
    // for each other through the busy timeout instead of failing halfway.
    void BeginTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return m_inTransaction; }

    SQLite::Database& Handle();

    // How many connections of this process are open on the file at path.
    static int OpenConnections(const QString& path);
    // How many writes this process has committed to any file, so far: a
    // copy of a file's contents taken before is to be checked again.
    static quint64 CommitsSoFar();

    // The steps of compacting a file (VACUUM INTO a scratch file of the
    // program's own in the same folder, then OwnFiles::Replace over the
    // original) and of SQLite's consistency check, on a database opened by
    // the caller so that it can report SQLite's own result codes; they throw
    // SQLite::Exception. VacuumInto writes a compacted copy of db to scratch
    // (missing or empty); IntegrityProblems lists the check's lines other
    // than "ok".
    static void VacuumInto(SQLite::Database& db, const QString& scratch);
    static QStringList IntegrityProblems(SQLite::Database& db);
    // Puts a copy of source in place of target through a scratch file and a
    // rename; refused while a connection is open on target. *cannotWrite
    // (when given) tells a failure to write in target's folder (read-only,
    // full, a folder in the way) from one to read source; *error then names
    // the system's reason. The rename is made under SQLite's write lock on
    // target: the caller's lock when it holds one (taken to look at the file
    // first), else one taken here; a target another program goes on writing
    // is left alone.
    static bool ReplaceFile(const QString& source, const QString& target, QString* error,
                            bool* cannotWrite = nullptr, const DbWriteLock* callersLock = nullptr);
    // The failure to take that lock, naming the file.
    static QString WriterBusyText(const QString& path);

    static constexpr int BusyTimeoutMs = 5000;

private:
    static QString Key(const QString& path);
    std::unique_ptr<SQLite::Database> m_db;
    QString m_path;
    QString m_key;
    Mode m_mode = ReadWrite;
    bool m_inTransaction = false;
};
