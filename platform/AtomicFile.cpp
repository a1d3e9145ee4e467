#include "platform/AtomicFile.h"

#include "platform/OwnFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1String TemporaryPrefix(".canticorama-saving-");
constexpr int RandomLetters = 6;

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file a save of that path replaces: a symbolic link's target, so that
// the link stays a link.
QString ResolvedTarget(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.absoluteFilePath();
}

} // namespace

AtomicFile::AtomicFile(const QString& path) : m_target(path) {}

AtomicFile::~AtomicFile() {
    Discard();
}

QString AtomicFile::TemporaryTemplate(const QString& targetPath) {
    const QFileInfo info(targetPath);
    return info.absolutePath() + QLatin1Char('/') + TemporaryPrefix + info.fileName() +
           QStringLiteral("-XXXXXX");
}

bool AtomicFile::IsTemporaryName(const QString& fileName) {
    static const QRegularExpression shape(
        QStringLiteral("^\\.canticorama-saving-.+-[A-Za-z]{%1}$").arg(RandomLetters));
    return shape.match(fileName).hasMatch();
}

bool AtomicFile::open(OpenMode mode) {
    if (isOpen() || !(mode & WriteOnly) || (mode & (ReadOnly | Append))) {
        setErrorString(QStringLiteral("A save is opened once, for writing only."));
        return false;
    }
    if (m_target.isEmpty()) {
        setErrorString(QStringLiteral("No file name was given."));
        return false;
    }
    m_target = ResolvedTarget(m_target);
    m_cancelled = false;
    struct stat existing {};
    const QByteArray target = QFile::encodeName(m_target);
    const bool exists = ::stat(target.constData(), &existing) == 0;
    // A folder, a FIFO or a device in the file's place is not the program's to
    // replace: the save fails and says why.
    if (exists && !S_ISREG(existing.st_mode)) {
        setErrorString(
            QStringLiteral("%1 is not a regular file").arg(QDir::toNativeSeparators(m_target)));
        return false;
    }
    if (exists && ::access(target.constData(), W_OK) != 0) {
        setErrorString(QStringLiteral("Existing file %1 is not writable")
                           .arg(QDir::toNativeSeparators(m_target)));
        return false;
    }
    int error = 0;
    const int fd = OwnFiles::CreateScratch(m_target, &m_temporary, &error);
    if (fd < 0) {
        m_temporary.clear();
        setErrorString(SystemError(error));
        return false;
    }
    // The new file takes the old one's permissions; a new one gets the usual
    // ones, less the umask.
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);
    setFileName(m_temporary);
    if (!QFile::open(fd, mode | Truncate, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Discard();
        return false;
    }
    return true;
}

void AtomicFile::cancelWriting() {
    m_cancelled = true;
}

void AtomicFile::Discard() {
    if (isOpen())
        QFile::close();
    if (!m_temporary.isEmpty())
        OwnFiles::Remove(m_temporary);
    m_temporary.clear();
}

bool AtomicFile::commit() {
    if (!isOpen() || m_temporary.isEmpty()) {
        setErrorString(QStringLiteral("The save was not opened."));
        return false;
    }
    if (m_cancelled) {
        Discard();
        setErrorString(QStringLiteral("Writing was cancelled."));
        return false;
    }
    // A failed write or flush leaves the old file in place; so does a file
    // that does not reach the disk before the rename.
    bool written = error() == NoError && flush();
    if (written && ::fsync(handle()) != 0) {
        setErrorString(SystemError(errno));
        written = false;
    }
    if (!written) {
        const QString why = errorString();
        Discard();
        setErrorString(why);
        return false;
    }
    QFile::close();
    if (error() != NoError) {
        const QString why = errorString();
        Discard();
        setErrorString(why);
        return false;
    }
    QString why;
    if (!OwnFiles::Replace(m_temporary, m_target, &why)) {
        Discard();
        setErrorString(why);
        return false;
    }
    m_temporary.clear();
    setFileName(m_target);
    return true;
}
