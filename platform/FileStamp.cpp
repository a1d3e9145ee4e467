#include "platform/FileStamp.h"

#include "platform/RegularFileReader.h"

#include <QFile>
#include <sys/stat.h>

namespace {
bool RegularFile(const QString& path, struct stat* info) {
    return ::stat(QFile::encodeName(path).constData(), info) == 0 && S_ISREG(info->st_mode);
}
} // namespace

FileStamp FileStamp::Of(const QString& path) {
    // The header is read without blocking and only from a regular file: a
    // FIFO put in the file's place between two looks must not hold the read.
    return Of(path, RegularFileReader::Head(path, 28));
}

FileStamp FileStamp::Of(const QString& path, const QByteArray& header) {
    FileStamp stamp;
    struct stat info {};
    if (!RegularFile(path, &info))
        return stamp;
    stamp.m_device = quint64(info.st_dev);
    stamp.m_inode = quint64(info.st_ino);
    stamp.m_size = qint64(info.st_size);
    stamp.m_modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.m_changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    // SQLite's file change counter, big-endian at byte 24 of its header.
    if (header.size() >= 28 && header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        for (int i = 24; i < 28; ++i)
            stamp.m_changes = (stamp.m_changes << 8) | uchar(header[i]);
    return stamp;
}

bool FileStamp::SameContentAs(const FileStamp& other) const {
    return m_device == other.m_device && m_inode == other.m_inode && m_size == other.m_size &&
           m_modified == other.m_modified && m_changes == other.m_changes;
}
