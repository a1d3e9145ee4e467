#include "platform/FileStamp.h"

#include <QFile>
#include <sys/stat.h>

FileStamp FileStamp::Of(const QString& path) {
    FileStamp stamp;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return stamp;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return stamp;
    stamp.m_device = quint64(info.st_dev);
    stamp.m_inode = quint64(info.st_ino);
    stamp.m_size = qint64(info.st_size);
    stamp.m_modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.m_changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    // SQLite's file change counter, big-endian at byte 24 of its header.
    const QByteArray header = file.read(28);
    if (header.size() == 28 && header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        for (int i = 24; i < 28; ++i)
            stamp.m_changes = (stamp.m_changes << 8) | uchar(header[i]);
    return stamp;
}

bool FileStamp::SameContentAs(const FileStamp& other) const {
    return m_device == other.m_device && m_inode == other.m_inode && m_size == other.m_size &&
           m_modified == other.m_modified && m_changes == other.m_changes;
}
