#pragma once

// A window that keeps a connection to the open song file (the navigation
// window, the queue list editor, the live console, the song editor) registers
// itself with the song files' connection registry, so that
// CloseSongFileConnections can make each let go before the file is compacted,
// repaired or exported.
class SongFileConnectionHolder {
public:
    virtual ~SongFileConnectionHolder() = default;
    // Writes back what is pending and closes the connection; a failure is
    // the holder's own and is ignored by the caller.
    virtual void ReleaseSongFileConnection() = 0;
};
