#include "platform/FolderLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace {

// The files the program saves atomically in its folders.
bool IsSavedKind(const QString& fileName) {
    static const QRegularExpression kinds(QStringLiteral("\\.(dat|que|cat|bak|mdb)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return kinds.match(fileName).hasMatch();
}

// Qt's six random letters, upper and lower case mixed at random. A word
// ("backup", "BACKUP", "Backup") has one case after its first letter; random
// letters of that shape are left, for safety's sake.
bool LooksRandom(const QString& letters) {
    bool upper = false;
    bool lower = false;
    for (qsizetype i = 1; i < letters.size(); ++i) {
        upper = upper || letters[i].isUpper();
        lower = lower || letters[i].isLower();
    }
    return upper && lower;
}

} // namespace

bool FolderLeftovers::IsLeftoverName(const QString& fileName) {
    static const QRegularExpression scratch(QStringLiteral("^\\.compact-[A-Za-z]{6}$"));
    if (scratch.match(fileName).hasMatch())
        return true;
    static const QRegularExpression saving(QStringLiteral("^(.+)\\.([A-Za-z]{6})$"));
    const QRegularExpressionMatch m = saving.match(fileName);
    return m.hasMatch() && IsSavedKind(m.captured(1)) && LooksRandom(m.captured(2));
}

QStringList FolderLeftovers::Clear(const QString& folder, const QDateTime& before) {
    QStringList removed;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (!IsLeftoverName(entry.fileName()) || entry.isSymLink() || !entry.isFile() ||
            entry.ownerId() != ::getuid() || entry.lastModified() >= before)
            continue;
        QFile file(entry.filePath());
        if (file.remove())
            removed << entry.fileName();
        else
            qWarning("Canticorama: the temporary file %s left in %s by an earlier run cannot be "
                     "removed (%s).",
                     qPrintable(entry.fileName()),
                     qPrintable(QDir::toNativeSeparators(entry.absolutePath())),
                     qPrintable(file.errorString()));
    }
    return removed;
}
