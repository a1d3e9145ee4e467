#include "usage/UsageFileConnection.h"

#include "platform/DbError.h"
#include "songs/SongFileHelpers.h"

UsageFileConnection& UsageFileConnection::Shared() {
    static UsageFileConnection connection;
    return connection;
}

UsageFileConnection::~UsageFileConnection() {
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
    return m_db;
}

void UsageFileConnection::ReleaseSongFileConnection() {
    UnregisterSongFileConnection(this);
    m_db.Close();
}
