#pragma once

#include <QString>
#include <QStringList>

// The text search over a Bible version: every verse whose text holds the
// phrase, letter case ignored, as "<book> <chapter>:<verse>" lines in the
// version's order. The phrase is plain text: "%" and "_" are characters
// like any other.
class BibleSearch {
public:
    // As many verses of a version as the search reads (a Bible with the
    // Apocrypha has some 37,000), and as many characters of each (the
    // longest verse has some 600): the whole text is held between searches,
    // so a file of millions of verses or of megabyte verses would otherwise
    // hold gigabytes.
    static constexpr int MaxVerses = 50000;
    static constexpr qsizetype MaxVerseLength = 2000;

    // False with *error when the version cannot be read. *cut (when given)
    // tells whether the version holds more verses than the search reads.
    static bool Run(const QString& versionPath, const QString& phrase, QStringList* lines,
                    QString* error, bool* cut = nullptr);
    // What the verse window says, once for a version, of a search cut.
    static QString CutMessage(const QString& versionName);

    // A result line taken apart: the book is everything before the first
    // digit after the first character (so "1 John" keeps its digit).
    struct Pick {
        QString book;
        int chapter = 0;
        int verse = 0;
    };
    static Pick Split(const QString& line);
};
