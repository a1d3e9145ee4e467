#pragma once

#include <QByteArray>
#include <QString>

// What tells whether a file changed since it was looked at, whichever
// program changed it: its identity (device and inode, so that a file renamed
// over it is another file), its size, its modification and status-change
// times and, for an SQLite database, the file change counter that every
// committed write moves.
class FileStamp {
public:
    // The file's stamp now; not Readable() when it is missing or cannot be
    // read.
    static FileStamp Of(const QString& path);
    // The same with the file's first bytes as the caller read them through a
    // descriptor it holds (see DbWriteLock::Stamp).
    static FileStamp Of(const QString& path, const QByteArray& header);

    bool Readable() const { return m_size >= 0; }
    bool operator==(const FileStamp&) const = default;
    // Whether the file may hold other bytes than when other was taken: the
    // status-change time alone moves with a change of permissions too (every
    // song file opened is made writable), which leaves the contents alone.
    bool SameContentAs(const FileStamp& other) const;

private:
    quint64 m_device = 0, m_inode = 0;
    qint64 m_size = -1, m_modified = 0, m_changed = 0;
    quint32 m_changes = 0;
};
