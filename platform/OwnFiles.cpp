#include "platform/OwnFiles.h"

#include "platform/AtomicFile.h"
#include "platform/FileStamp.h"
#include "platform/RegularFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
};

// The files this run created where nothing stood, by absolute path, with
// the file each name then held: a user's file put under the name since is
// not the program's.
QMutex madeMutex;
QHash<QString, Identity>& Made() {
    static QHash<QString, Identity> made;
    return made;
}

QString Key(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

bool Fail(QString* error, const QString& why) {
    if (error)
        *error = why;
    return false;
}

QString SystemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool LookAt(const QString& path, struct stat* info) {
    return ::lstat(Native(path).constData(), info) == 0;
}

void Record(const QString& path) {
    struct stat info {};
    if (!LookAt(path, &info))
        return;
    QMutexLocker lock(&madeMutex);
    Made().insert(Key(path), Identity{info.st_dev, info.st_ino});
}

void Forget(const QString& path) {
    QMutexLocker lock(&madeMutex);
    Made().remove(Key(path));
}

bool Recorded(const QString& path, const struct stat& info) {
    QMutexLocker lock(&madeMutex);
    const auto found = Made().constFind(Key(path));
    return found != Made().cend() && found->device == info.st_dev && found->inode == info.st_ino;
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString NotOwn(const QString& path) {
    return QStringLiteral("%1 was not made by Canticorama; it is left where it is.")
        .arg(Shown(path));
}

bool Unlink(const QString& path, QString* error) {
    if (::unlink(Native(path).constData()) != 0 && errno != ENOENT)
        return Fail(error, QStringLiteral("Can't remove %1: %2").arg(Shown(path), SystemError()));
    Forget(path);
    return true;
}

// Whether the two regular files hold the same bytes.
bool SameBytes(const QString& one, const QString& other) {
    RegularFileReader first(one);
    RegularFileReader second(other);
    if (!first.Open(RegularFileReader::AnySize) || !second.Open(RegularFileReader::AnySize) ||
        first.Size() != second.Size())
        return false;
    constexpr qint64 Piece = 1 << 20;
    QByteArray a, b;
    for (;;) {
        if (!first.ReadSome(&a, Piece) || !second.ReadSome(&b, Piece) || a != b)
            return false;
        if (a.isEmpty())
            return true;
    }
}

} // namespace

int OwnFiles::CreateScratch(const QString& beside, QString* path, int* error) {
    QString pattern = AtomicFile::TemporaryTemplate(beside);
    pattern.chop(6);
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    *error = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = pattern;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(52)]);
        const int fd = ::open(Native(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            *path = name;
            Record(name);
            return fd;
        }
        *error = errno;
        if (*error != EEXIST)
            break;
    }
    return -1;
}

QString OwnFiles::MakeScratch(const QString& beside, QString* error) {
    QString path;
    int code = 0;
    const int fd = CreateScratch(beside, &path, &code);
    if (fd < 0) {
        Fail(error, QStringLiteral("Can't create a file beside %1: %2")
                        .arg(Shown(beside), QString::fromLocal8Bit(std::strerror(code))));
        return {};
    }
    ::close(fd);
    return path;
}

bool OwnFiles::MakeNew(const QString& path, QString* error) {
    const int fd = ::open(Native(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return Fail(error, QStringLiteral("Can't create %1: %2").arg(Shown(path), SystemError()));
    ::close(fd);
    Record(path);
    return true;
}

bool OwnFiles::IsOwn(const QString& path) {
    struct stat info {};
    if (!LookAt(path, &info) || !S_ISREG(info.st_mode))
        return false;
    if (Recorded(path, info))
        return true;
    return AtomicFile::IsTemporaryName(QFileInfo(path).fileName()) && info.st_uid == ::getuid();
}

bool OwnFiles::RemoveImported(const QString& path, const FileStamp& read, QString* error) {
    struct stat info {};
    if (!LookAt(path, &info) || !S_ISREG(info.st_mode) || !read.Readable() ||
        !(FileStamp::Of(path) == read))
        return Fail(error, QStringLiteral("%1 is not the file imported; it is left where it is.")
                               .arg(Shown(path)));
    return Unlink(path, error);
}

bool OwnFiles::Remove(const QString& path, QString* error) {
    struct stat info {};
    if (!LookAt(path, &info)) {
        Forget(path);
        return true;
    }
    if (!IsOwn(path))
        return Fail(error, NotOwn(path));
    return Unlink(path, error);
}

bool OwnFiles::RemoveNamed(const QString& path, const QStringList& names, QString* error) {
    struct stat info {};
    if (!LookAt(path, &info))
        return true;
    if (!names.contains(QFileInfo(path).fileName()) || !S_ISREG(info.st_mode))
        return Fail(error, NotOwn(path));
    return Unlink(path, error);
}

bool OwnFiles::RemoveCopied(const QString& source, const QString& copy, QString* error) {
    if (!SameBytes(source, copy))
        return Fail(
            error,
            QStringLiteral("%1 was not copied whole; it is left where it is.").arg(Shown(source)));
    return Unlink(source, error);
}

bool OwnFiles::RemoveEmptiedFolder(const QString& path, QString* error) {
    // rmdir(2) removes an empty folder only, and no link.
    if (::rmdir(Native(path).constData()) != 0)
        return Fail(error, QStringLiteral("Can't remove %1: %2").arg(Shown(path), SystemError()));
    return true;
}

bool OwnFiles::Replace(const QString& own, const QString& target, QString* error) {
    if (!IsOwn(own))
        return Fail(error, NotOwn(own));
    // A file this run made, replaced by another it made, stays its own (a
    // backup made empty where nothing stood, then written).
    struct stat info {};
    const bool targetOwn = LookAt(target, &info) && Recorded(target, info);
    if (std::rename(Native(own).constData(), Native(target).constData()) != 0)
        return Fail(error,
                    QStringLiteral("Can't replace %1: %2").arg(Shown(target), SystemError()));
    Forget(own);
    if (targetOwn)
        Record(target);
    return true;
}

bool OwnFiles::PlaceNew(const QString& own, const QString& target, QString* error) {
    if (!IsOwn(own))
        return Fail(error, NotOwn(own));
    // A second name for the file, which the kernel refuses where any file
    // stands, then the first name goes.
    if (::link(Native(own).constData(), Native(target).constData()) != 0) {
        const int code = errno;
        const QString why = SystemError();
        // A file system without second names (FAT): a look, then a rename.
        struct stat info {};
        if (code != EPERM && code != EOPNOTSUPP)
            return Fail(error,
                        QStringLiteral("Can't name the file %1: %2").arg(Shown(target), why));
        if (LookAt(target, &info))
            return Fail(error, QStringLiteral("%1 exists already.").arg(Shown(target)));
        if (std::rename(Native(own).constData(), Native(target).constData()) != 0)
            return Fail(
                error,
                QStringLiteral("Can't name the file %1: %2").arg(Shown(target), SystemError()));
        Forget(own);
        Record(target);
        return true;
    }
    Record(target);
    Unlink(own, nullptr);
    return true;
}

bool OwnFiles::CopyToNew(const QString& source, const QString& target, QString* error) {
    RegularFileReader reader(source);
    if (!reader.Open(RegularFileReader::AnySize))
        return Fail(error, reader.ErrorString());
    const QString scratch = MakeScratch(target, error);
    if (scratch.isEmpty())
        return false;
    QString writeError;
    if (!reader.CopyTo(scratch, &writeError)) {
        Remove(scratch);
        return Fail(error, writeError.isEmpty() ? reader.ErrorString() : writeError);
    }
    if (!PlaceNew(scratch, target, error)) {
        Remove(scratch);
        return false;
    }
    return true;
}

bool OwnFiles::MoveNamed(const QString& from, const QString& to, const QStringList& names,
                         QString* error) {
    struct stat info {};
    if (!names.contains(QFileInfo(from).fileName()) || !LookAt(from, &info) ||
        !S_ISREG(info.st_mode))
        return Fail(error, NotOwn(from));
    if (LookAt(to, &info) && (!names.contains(QFileInfo(to).fileName()) || !S_ISREG(info.st_mode)))
        return Fail(error, NotOwn(to));
    if (std::rename(Native(from).constData(), Native(to).constData()) == 0)
        return true;
    if (errno != EXDEV)
        return Fail(error, QStringLiteral("Can't move %1: %2").arg(Shown(from), SystemError()));
    // Another file system: a copy, then the file copied goes.
    RegularFileReader reader(from);
    QString writeError;
    if (!reader.Open(RegularFileReader::AnySize) || !reader.CopyTo(to, &writeError))
        return Fail(error, writeError.isEmpty() ? reader.ErrorString() : writeError);
    reader.Close();
    return RemoveCopied(from, to, error);
}
