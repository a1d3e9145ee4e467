#pragma once

#include "core/SongFileConnectionHolder.h"
#include "platform/DbConnection.h"

#include <QString>

// The connection the usage report and the purges open on the song file the
// user picks. It is a registered song file connection, so the release of all
// of them (CloseSongFileConnections, as at the end of a report or before a
// compact) closes it; until then a purged file stays open, as it always has.
class UsageFileConnection : public SongFileConnectionHolder {
public:
    // The one the options window uses.
    static UsageFileConnection& Shared();

    UsageFileConnection() = default;
    ~UsageFileConnection() override;
    UsageFileConnection(const UsageFileConnection&) = delete;
    UsageFileConnection& operator=(const UsageFileConnection&) = delete;

    // Opens the file read-write (closing the one open before) and registers.
    // Throws DbError; the connection is then closed.
    DbConnection& Open(const QString& path);
    bool IsOpen() const { return m_db.IsOpen(); }
    DbConnection& Connection() { return m_db; }

    void ReleaseSongFileConnection() override;

private:
    DbConnection m_db;
    bool m_registered = false;
};
