#pragma once

#include <QList>
#include <QString>
#include <optional>

// A book's chapter file ("Bible versions/Books/<book>.txt"): items in pairs,
// a chapter number and that chapter's verse count, read item by item.
class BibleChapters {
public:
    struct Chapter {
        int number = 0;
        int verses = 0;
        bool operator==(const Chapter&) const = default;
    };
    // A hundred and fifty pairs of numbers at the most: a larger file is no
    // chapter file.
    static constexpr qint64 MaxFileBytes = 256 * 1024;

    // The chapters the file lists, in its order; nullopt when it cannot be
    // read (no regular file, or larger than MaxFileBytes). A lone chapter item at the end has no
    // count and is left out.
    static std::optional<QList<Chapter>> Read(const QString& path);
    static QList<Chapter> Parse(const QByteArray& contents);

    // The chapter file of a book in the versions folder.
    static QString PathOf(const QString& versionsFolder, const QString& book);

    // The verse count of the chapter, 0 when the list lacks it.
    static int VersesOf(const QList<Chapter>& chapters, int chapter);
    static int TotalVerses(const QList<Chapter>& chapters);
};
