#include "platform/DbWriteLock.h"

#include "platform/Pacer.h"
#include "platform/Services.h"

#include <QFileInfo>
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace {
// Short enough that a writer that finishes is followed at once.
constexpr int StepMs = 100;
} // namespace

DbWriteLock::DbWriteLock() = default;

DbWriteLock::~DbWriteLock() {
    Release();
}

DbWriteLock::Outcome DbWriteLock::Take(const QString& path, int waitMs) {
    Release();
    if (!QFileInfo(path).isFile())
        return Unlockable;
    std::unique_ptr<SQLite::Database> db;
    try {
        // No busy timeout: the wait is paced here, so that it keeps the
        // windows alive.
        db = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE);
    } catch (const SQLite::Exception&) {
        return Unlockable;
    }
    // IMMEDIATE: other writers wait, readers go on (compacting reads the
    // file through a connection of its own while the lock is held).
    for (int waited = 0;; waited += StepMs) {
        const int code = db->tryExec("BEGIN IMMEDIATE");
        if (code == SQLITE_OK)
            break;
        if (code != SQLITE_BUSY && code != SQLITE_LOCKED)
            return Unlockable;
        if (waited >= waitMs)
            return Busy;
        Services::pacer().Sleep(StepMs);
    }
    m_db = std::move(db);
    m_path = path;
    return Held;
}

void DbWriteLock::Release() {
    if (!m_db)
        return;
    m_db->tryExec("ROLLBACK");
    m_db.reset();
    m_path.clear();
}

FileStamp DbWriteLock::Stamp() const {
    if (!m_db)
        return {};
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(m_db->getHandle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) !=
            SQLITE_OK ||
        !file || !file->pMethods)
        return {};
    QByteArray header(28, '\0');
    if (file->pMethods->xRead(file, header.data(), int(header.size()), 0) != SQLITE_OK)
        return {};
    return FileStamp::Of(m_path, header);
}
