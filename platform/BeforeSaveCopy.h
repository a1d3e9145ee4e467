#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The copy a save keeps of a file it replaces after another program changed
// it, so that answering "overwrite" loses nothing: beside the file, under
// "<name> before save <date> <time>.<extension>", a name no earlier copy has.
class BeforeSaveCopy {
public:
    // The copy's path for path at when; free as well for each of
    // companionExtensions (a song file's ".cat", which is kept with it).
    static QString PathFor(const QString& path, const QDateTime& when,
                           const QStringList& companionExtensions = {});
    // The answers of the question before such a save, after the sentence
    // that says what changed: Yes overwrites (naming the copy at copyPath),
    // No saves what (the editor's contents) under another name, Cancel
    // saves nothing. A companion kept beside the copy (a song file's category
    // file) is named with it.
    static QString Answers(const QString& copyPath, const QString& what,
                           const QString& companionCopyPath = QString());
    // The largest file kept: a song file, the largest that is saved over.
    static constexpr qint64 MaxBytes = 4LL * 1024 * 1024 * 1024;
    // Copies from to to atomically; false with *error when it could not, or
    // when from is no regular file or is larger than MaxBytes.
    static bool Keep(const QString& from, const QString& to, QString* error);
};
