#include "app/FolderLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int OpenLockFile(const QString& path, int flags) {
    // Not blocking: a FIFO of the name would keep a read-only open waiting.
    return ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                  0644);
}

// The holder before this one may have removed the file between our open and
// our lock: a lock on a file no longer in the folder holds nothing.
bool StillNamed(int fd, const QString& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// What Qt's QLockFile writes (process, program, machine), which older
// versions read, then the folder the lock is for.
QByteArray Contents(const QString& path) {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n' +
           QDir::toNativeSeparators(QFileInfo(path).absolutePath()).toUtf8() + '\n';
}

} // namespace

FolderLock::FolderLock(const QString& path) : m_path(path) {}

FolderLock::~FolderLock() {
    if (m_fd < 0)
        return;
    // Removed while still held, so that nobody takes the name's old file.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

FolderLock::State FolderLock::TryLock() {
    if (m_fd >= 0)
        return State::Held;
    for (int attempt = 0; attempt < 20; ++attempt) {
        int fd = OpenLockFile(m_path, O_RDWR | O_CREAT);
        // A lock file of the name that this user cannot write still takes
        // the lock: flock needs no more than reading.
        if (fd < 0 && errno == EACCES)
            fd = OpenLockFile(m_path, O_RDONLY);
        if (fd < 0) {
            // A folder that lets no file be made holds no lock; a name that
            // something else holds would let a second start run beside this
            // one.
            struct stat named {};
            return ::lstat(QFile::encodeName(m_path).constData(), &named) == 0 ? State::Blocked
                                                                               : State::Unavailable;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return State::Blocked;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? State::HeldByOther : State::Unavailable;
        }
        if (!StillNamed(fd, m_path)) {
            ::close(fd);
            continue;
        }
        // A file left by an earlier run (or copied with its folder) is this
        // lock's now: only its contents change.
        // The lock holds even where the note cannot be written.
        const QByteArray contents = Contents(m_path);
        [[maybe_unused]] const bool noted =
            ::ftruncate(fd, 0) == 0 && ::write(fd, contents.constData(), contents.size()) >= 0;
        m_fd = fd;
        return State::Held;
    }
    return State::Unavailable;
}

bool FolderLock::HeldElsewhere(const QString& path) {
    const int fd = OpenLockFile(path, O_RDONLY);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}
