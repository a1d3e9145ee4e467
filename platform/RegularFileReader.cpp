/*
 * Opens a path once, judges its kind and size by the descriptor, then hands out the bytes in
 * pieces of bounded size. Open has to succeed before ReadSome, ReadAll or CopyTo give anything;
 * these share one file position and one running count, so each continues where the last stopped. A
 * failure passes through Fail, which closes the descriptor and leaves a status and message behind.
 * The static helpers each make a reader of their own for one question, except KindOf, which looks
 * at the path without opening it.
 */
#include "platform/RegularFileReader.h"

#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Bytes asked of the system at a time: a file is read in pieces so a bound
// is never exceeded by more than one piece's worth of work.
constexpr qint64 PieceBytes = 1 << 20;

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}
} // namespace

RegularFileReader::RegularFileReader(const QString& path) : m_path(path) {}

RegularFileReader::~RegularFileReader() {
    Close();
}

// Only Open turns into Closed, so a failure status outlives the closing and State() can still tell
// why. A second call does nothing, as m_fd is then -1.
void RegularFileReader::Close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (m_status == Status::Open)
        m_status = Status::Closed;
}

// Returns false so that callers can end with it in one statement. The message arrives already
// built, so the close in here cannot change the errno it came from.
bool RegularFileReader::Fail(Status status, const QString& error) {
    Close();
    m_status = status;
    m_error = error;
    return false;
}

// May be called again on the same reader: the old descriptor, counts and message go first.
bool RegularFileReader::Open(qint64 maxBytes) {
    Close();
    m_size = 0;
    m_read = 0;
    m_maxBytes = maxBytes;
    m_error.clear();
    if (m_path.isEmpty())
        return Fail(Status::Missing, SystemError(ENOENT));
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Kept at once, since later calls may overwrite errno.
        const int error = errno;
        return Fail(error == ENOENT || error == ENOTDIR ? Status::Missing : Status::Unreadable,
                    SystemError(error));
    }
    // Stored before the checks below, so that Fail closes the descriptor when one of them refuses
    // the file.
    m_fd = fd;
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Fail(Status::Unreadable, SystemError(errno));
    if (S_ISDIR(info.st_mode))
        return Fail(Status::NotRegular, SystemError(EISDIR));
    if (!S_ISREG(info.st_mode))
        return Fail(Status::NotRegular, QStringLiteral("Not a regular file"));
    if (qint64(info.st_size) > maxBytes)
        return Fail(
            Status::TooLarge,
            QStringLiteral("File too large (%1 bytes; a file of this kind holds at most %2)")
                .arg(qint64(info.st_size))
                .arg(maxBytes));
    m_size = qint64(info.st_size);
    m_status = Status::Open;
    return true;
}

bool RegularFileReader::ReadSome(QByteArray* chunk, qint64 maxBytes) {
    chunk->clear();
    if (m_status != Status::Open)
        return false;
    // At most one piece per call, whatever was asked. A request of 0 or less gives an empty chunk,
    // which callers cannot tell from the end of the file.
    chunk->resize(qsizetype(std::clamp<qint64>(maxBytes, 0, PieceBytes)));
    ssize_t got = 0;
    do {
        got = ::read(m_fd, chunk->data(), size_t(chunk->size()));
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        chunk->clear();
        return Fail(Status::Unreadable, SystemError(errno));
    }
    // A read may bring fewer bytes than asked; 0 bytes leaves the chunk empty, the sign of the
    // end.
    chunk->resize(qsizetype(got));
    m_read += got;
    return true;
}

bool RegularFileReader::ReadAll(QByteArray* bytes) {
    bytes->clear();
    if (m_status != Status::Open)
        return false;
    // One byte past the bound tells a file that grew since it was opened.
    const qint64 allowed = m_maxBytes == AnySize ? AnySize : m_maxBytes + 1;
    bytes->reserve(qsizetype(std::min(m_size, m_maxBytes)));
    QByteArray piece;
    // With a bound of 10, allowed is 11: a file of 10 bytes gets one more read, which comes back
    // empty and ends in success, while an eleventh byte ends the loop and is refused below.
    while (m_read < allowed) {
        if (!ReadSome(&piece, allowed - m_read)) {
            bytes->clear();
            return false;
        }
        if (piece.isEmpty())
            return true;
        bytes->append(piece);
    }
    bytes->clear();
    return GrewPastBound();
}

bool RegularFileReader::GrewPastBound() {
    return Fail(Status::TooLarge,
                QStringLiteral("File grew past %1 bytes while being read").arg(m_maxBytes));
}

// A failed read leaves *writeError untouched and a failed write leaves State() Open, which is how
// a caller tells the two apart.
bool RegularFileReader::CopyTo(const QString& path, QString* writeError) {
    if (m_status != Status::Open)
        return false;
    AtomicFile copy(path);
    const auto cannotWrite = [&] {
        if (writeError)
            *writeError = copy.errorString();
        copy.cancelWriting();
        return false;
    };
    if (!copy.open(QIODevice::WriteOnly))
        return cannotWrite();
    // AnySize is the largest qint64, so adding one to it would overflow.
    const qint64 allowed = m_maxBytes == AnySize ? AnySize : m_maxBytes + 1;
    QByteArray piece;
    while (m_read < allowed) {
        if (!ReadSome(&piece, allowed - m_read)) {
            copy.cancelWriting();
            return false;
        }
        // The target is committed only here, once the end was reached within the bound; the other
        // ways out give the copy up.
        if (piece.isEmpty()) {
            // Qt 6.4's commit() does not check its own flush.
            if (!copy.flush())
                return cannotWrite();
            if (!copy.commit()) {
                if (writeError)
                    *writeError = copy.errorString();
                return false;
            }
            return true;
        }
        if (copy.write(piece) != piece.size())
            return cannotWrite();
    }
    copy.cancelWriting();
    return GrewPastBound();
}

std::optional<QByteArray> RegularFileReader::Read(const QString& path, qint64 maxBytes,
                                                  QString* error) {
    RegularFileReader reader(path);
    QByteArray bytes;
    if (reader.Open(maxBytes) && reader.ReadAll(&bytes))
        return bytes;
    if (error)
        *error = reader.ErrorString();
    return std::nullopt;
}

// Opened with AnySize because only the start is wanted, so a large file is no reason to refuse.
QByteArray RegularFileReader::Head(const QString& path, qint64 count) {
    RegularFileReader reader(path);
    QByteArray head;
    if (!reader.Open(AnySize))
        return {};
    QByteArray piece;
    while (head.size() < count && reader.ReadSome(&piece, count - head.size()) && !piece.isEmpty())
        head.append(piece);
    // A read error ends the loop as the end of the file does, but moves the state away from Open;
    // the bytes gathered before it are then dropped.
    return reader.State() == Status::Open ? head : QByteArray();
}

bool RegularFileReader::IsReadableRegularFile(const QString& path) {
    RegularFileReader reader(path);
    return reader.Open(AnySize);
}

QString RegularFileReader::KindOf(const QString& path) {
    // stat, not open: it tells a FIFO without waiting for a writer.
    struct stat info {};
    // A path that stat cannot reach gives the same empty answer as a regular file.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 ||
        S_ISREG(info.st_mode))
        return {};
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("a FIFO (named pipe)");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("a socket");
    return QStringLiteral("something other than a file");
}

// Tries a real Open first and words the answer from its status; the kind is asked before size or
// error, as it explains more.
QString RegularFileReader::WhyNotReadable(const QString& path, qint64 maxBytes) {
    RegularFileReader reader(path);
    if (reader.Open(maxBytes) || reader.State() == Status::Missing)
        return {};
    // A device the user may not open is still named a device.
    if (const QString kind = KindOf(path); !kind.isEmpty())
        return QStringLiteral("It is %1, not a file.").arg(kind);
    if (reader.State() == Status::TooLarge) {
        const QLocale english(QLocale::English);
        // The size is asked from the path again, because Open refuses a large file before it sets
        // m_size.
        return QStringLiteral("It holds %1 bytes; a file of this kind holds at most %2.")
            .arg(english.toString(QFileInfo(path).size()), english.toString(maxBytes));
    }
    return QStringLiteral("It cannot be read: %1.").arg(reader.ErrorString());
}
