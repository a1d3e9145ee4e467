#include "usage/UsageFileConnection.h"

#include "platform/DbError.h"
#include "songs/SongFileHelpers.h"

UsageFileConnection& UsageFileConnection::Shared() {
    // The registry of connections is made first, so that it outlives this
    // one at the program's end, when a purged file may still be open.
    static UsageFileConnection& connection = []() -> UsageFileConnection& {
        UnregisterSongFileConnection(nullptr);
        static UsageFileConnection made;
        return made;
    }();
    return connection;
}

UsageFileConnection::~UsageFileConnection() {
    if (m_registered)
        UnregisterSongFileConnection(this);
}

DbConnection& UsageFileConnection::Open(const QString& path) {
    ReleaseSongFileConnection();
    // A Jet file opens as SQLite would any file; refused here, it never
    // reaches a table read.
    if (IsJetDatabase(path))
        throw DbError(QStringLiteral("%1 is a Jet database.").arg(path));
    m_db.Open(path, DbConnection::ReadWrite);
    RegisterSongFileConnection(this);
    m_registered = true;
    return m_db;
}

void UsageFileConnection::ReleaseSongFileConnection() {
    if (m_registered)
        UnregisterSongFileConnection(this);
    m_registered = false;
    m_db.Close();
}
