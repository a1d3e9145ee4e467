#pragma once

#include "songs/SongRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads a CCLI Lyric Service download (one song a file) into the song fields
// it names: title, author, verses, choruses, bridges, copyright year,
// publisher and the CCLI song number. Only those fields are set, so the new
// song keeps the rest as New Song made them.
//
// Two layouts are read: the author on the line under the title, or (as
// SongSelect writes today) that line empty and the authors, split by "|",
// on the line after "CCLI Song #". Of several copyright lines the first
// gives the year and publisher.
//
// Blocks headed "Verse" and "Chorus" (in any letter case, a colon after
// the heading or not) go to the verse or chorus of their number (none
// counts as 1); every other heading (bridge, pre-chorus, tag, intro,
// ending, misc, or one this reader does not know) opens a block that goes
// to the next free bridge, in the file's order. The trailer starts only at
// its own lines: "CCLI Song", the copyright sign, "CCLI License" or the
// author line. What has no place in the song (a verse past 12, a chorus
// past 5, a sixth bridge, the rest of a file whose reading stopped) is
// named in the reader's LeftOut, so the user hears of it.
//
// The file is read a line at a time with the settings file's line rules
// (leading blanks and one pair of enclosing quotes dropped): a lyric, title
// or author line that holds a comma stays one line. A byte order mark
// decides the decoding (UTF-8, UTF-16 little or big endian); without one
// the text is UTF-8 or else Windows-1252.
class CCLIFileReader {
public:
    // One song's words: a larger file is no such download.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    // What a file held that the song could not: the headings of the blocks
    // left out, in the file's order, at most MaxNamed of them; Unnamed
    // counts the others.
    struct LeftOut {
        static constexpr int MaxNamed = 10;
        // Each heading is kept to its first characters.
        static constexpr int HeadingLength = 60;
        QStringList Named;
        int Unnamed = 0;
        bool IsEmpty() const { return Named.isEmpty(); }
        void Add(const QString& heading);
    };

    // False (and *song untouched) when the file cannot be read, is no regular
    // file or is larger than MaxFileBytes.
    static bool ReadFile(const QString& path, SongRecord* song, LeftOut* leftOut = nullptr);
    static SongRecord Read(const QByteArray& contents, LeftOut* leftOut = nullptr);

    // True when a verse, chorus or bridge of the song holds text: what makes
    // a file worth importing.
    static bool HasLyrics(const SongRecord& song);

    // The publisher from the text after the copyright year: a final "(" (the
    // start of a cut-off remark) dropped, blanks trimmed, at most 50
    // characters, the length of the editor's publisher box.
    static QString PublisherOf(const QString& afterYear);
};
