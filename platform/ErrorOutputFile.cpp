#include "platform/ErrorOutputFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

ErrorOutputFile::ErrorOutputFile() {
    const QByteArray folder = QFile::encodeName(QDir::tempPath());
    m_fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (m_fd < 0)
        m_fd = ::memfd_create("launch-errors", MFD_CLOEXEC);
}

ErrorOutputFile::~ErrorOutputFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void ErrorOutputFile::Trim() {
    struct stat written {};
    if (m_fd < 0 || ::fstat(m_fd, &written) != 0 || written.st_size <= KeptBytes)
        return;
    // Whole blocks only; a file system that cannot free them keeps them.
    constexpr qint64 block = 4096;
    const qint64 end = (written.st_size - KeptBytes) / block * block;
    if (end > 0)
        ::fallocate(m_fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, off_t(end));
}

QString ErrorOutputFile::Tail(qint64 bytes) const {
    struct stat written {};
    if (m_fd < 0 || ::fstat(m_fd, &written) != 0 || written.st_size <= 0)
        return {};
    const qint64 from = std::max<qint64>(0, written.st_size - std::min(bytes, KeptBytes));
    QByteArray read(written.st_size - from, Qt::Uninitialized);
    const ssize_t got = ::pread(m_fd, read.data(), size_t(read.size()), off_t(from));
    if (got <= 0)
        return {};
    read.truncate(got);
    return QString::fromLocal8Bit(read);
}

qint64 ErrorOutputFile::Held() const {
    struct stat written {};
    if (m_fd < 0 || ::fstat(m_fd, &written) != 0)
        return 0;
    return qint64(written.st_blocks) * 512;
}
