#pragma once

#include <QString>
#include <QStringList>

// The text search over a Bible version: every verse whose text holds the
// phrase, letter case ignored, as "<book> <chapter>:<verse>" lines in the
// version's order. The phrase is plain text: "%" and "_" are characters
// like any other.
class BibleSearch {
public:
    // False with *error when the version cannot be read.
    static bool Run(const QString& versionPath, const QString& phrase, QStringList* lines,
                    QString* error);

    // A result line taken apart: the book is everything before the first
    // digit after the first character (so "1 John" keeps its digit).
    struct Pick {
        QString book;
        int chapter = 0;
        int verse = 0;
    };
    static Pick Split(const QString& line);
};
