#pragma once

#include "platform/FileStamp.h"

#include <QString>
#include <memory>

namespace SQLite {
class Database;
}

// SQLite's own write lock on a database file, held from Take until Release
// (or the end of the object). A file replaced by renaming another over it
// takes with it whatever another program writes into it meanwhile: holding
// the lock while the new file is put in place makes such a writer finish
// first or wait. Its connection is no DbConnection: it does not count as
// one open on the file, which would stop the replacement.
class DbWriteLock {
public:
    enum Outcome {
        Held,
        // No SQLite database is there (no file, another kind of file, one
        // that cannot be written): no SQLite writer to wait for.
        Unlockable,
        // Another program went on writing for the whole wait.
        Busy
    };

    DbWriteLock();
    ~DbWriteLock();
    DbWriteLock(const DbWriteLock&) = delete;
    DbWriteLock& operator=(const DbWriteLock&) = delete;

    // Waits up to waitMs for the lock on path, in short steps through the
    // pacer so that the windows are still drawn; keys and clicks wait.
    Outcome Take(const QString& path, int waitMs = DefaultWaitMs);
    void Release();
    bool IsHeld() const { return m_db != nullptr; }

    // The locked file's stamp, its header read through the lock's own
    // descriptor: opening the file once more and closing it would drop
    // every POSIX lock this process holds on it, SQLite's lock included.
    FileStamp Stamp() const;

    static constexpr int DefaultWaitMs = 5000;

private:
    std::unique_ptr<SQLite::Database> m_db;
    QString m_path;
};
