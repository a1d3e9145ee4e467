/*
 * Works out a free name for a copy, words the question's answers around it and makes the copy. The
 * three steps share no state: the path from PathFor has to be passed on to the others, and nothing
 * reserves it before Keep writes there.
 */
#include "platform/BeforeSaveCopy.h"

#include "platform/RegularFileReader.h"

#include <QFileInfo>

QString BeforeSaveCopy::PathFor(const QString& path, const QDateTime& when,
                                const QStringList& companionExtensions) {
    const QFileInfo info(path);
    const QString extension = info.suffix();
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName() +
                         QStringLiteral(" before save ") +
                         when.toString(QStringLiteral("yyyy-MM-dd hhmmss"));
    // A name counts as taken if the file or any companion has it, so the copy and its companions
    // can share one stem. With "x" and "x (2)" in use, the loop ends at "x (3)".
    const auto taken = [&](const QString& candidate) {
        if (QFileInfo::exists(candidate + QLatin1Char('.') + extension))
            return true;
        for (const QString& companion : companionExtensions)
            if (QFileInfo::exists(candidate + QLatin1Char('.') + companion))
                return true;
        return false;
    };
    QString candidate = stem;
    for (int n = 2; taken(candidate); ++n)
        candidate = stem + QStringLiteral(" (%1)").arg(n);
    return candidate + QLatin1Char('.') + extension;
}

QString BeforeSaveCopy::Answers(const QString& copyPath, const QString& what,
                                const QString& companionCopyPath) {
    QString kept = QFileInfo(copyPath).fileName();
    if (!companionCopyPath.isEmpty())
        kept += QStringLiteral(" and ") + QFileInfo(companionCopyPath).fileName();
    return QStringLiteral("Yes: overwrite it. It is kept as it is now in: ") + kept +
           QStringLiteral("\r\nNo: save ") + what +
           QStringLiteral(" under another name.\r\nCancel: don't save.");
}

bool BeforeSaveCopy::Keep(const QString& from, const QString& to, QString* error) {
    RegularFileReader source(from);
    if (source.Open(MaxBytes) && source.CopyTo(to, error))
        return true;
    // With the reader still open it was CopyTo that failed, and *error stays as that call left it;
    // otherwise the source's own reason is given.
    if (source.State() != RegularFileReader::Status::Open)
        *error = QStringLiteral("Can't read %1: %2").arg(from, source.ErrorString());
    return false;
}
