#pragma once

#include "songs/SongRecord.h"

#include <QByteArray>
#include <QString>

// Reads a CCLI Lyric Service download (one song a file) into the song fields
// it names: title, author, verses, choruses, bridges ("Miscellaneous"
// blocks), copyright year, publisher and the CCLI song number. Only those
// fields are set, so the new song keeps the rest as New Song made them.
//
// The file is read a line at a time with the settings file's line rules
// (leading blanks and one pair of enclosing quotes dropped): a lyric, title
// or author line that holds a comma stays one line. A file that does not
// follow the layout keeps whatever was read before the reading stopped.
class CCLIFileReader {
public:
    // One song's words: a larger file is no such download.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    // False (and *song untouched) when the file cannot be read, is no regular
    // file or is larger than MaxFileBytes.
    static bool ReadFile(const QString& path, SongRecord* song);
    static SongRecord Read(const QByteArray& contents);

    // True when a verse, chorus or bridge of the song holds text: what makes
    // an import worth deleting its file for.
    static bool HasLyrics(const SongRecord& song);

    // The publisher from the text after the copyright year: a final "(" (the
    // start of a cut-off remark) dropped, blanks trimmed, at most 50
    // characters, the length of the editor's publisher box.
    static QString PublisherOf(const QString& afterYear);
};
