#pragma once

#include "songs/SongRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reads a CCLI Lyric Service or SongSelect lyrics download (one song a file)
// into the song fields it names: title, author, verses, choruses, bridges,
// copyright year, publisher and the CCLI song number. Only those fields are
// set, so the new song keeps the rest as New Song made them.
//
// The writers are read wherever the layouts SongSelect has used put them:
// on the line under the title; with that line empty, on the line straight
// after "CCLI Song", on the line straight before it (the 2023 layout), or on
// the line after the copyright line. They are split at " | ", " / ", ", " and
// " and ", and joined with ", ". "CCLI Song # N", "CCLI Song #N" and "CCLI
// Song No. N" give the bare number N. A copyright line gives the year when
// its first word holds a digit and the publisher from the rest; "Public
// Domain", with or without the copyright sign, gives no year and the
// publisher "Public Domain". Of several copyright lines the first counts.
//
// Blocks headed "Verse" and "Chorus" (in any letter case, a colon after
// the heading or not) go to the verse or chorus of their number (none
// counts as 1); every other heading (bridge, pre-chorus, tag, intro,
// ending, misc, or one this reader does not know) opens a block that goes
// to the next free bridge, in the file's order. The trailer starts only at
// its own lines: "CCLI Song", the copyright sign, "Public Domain", "CCLI
// License", the writers or the author line. What has no place in the song
// (a verse past 12, a chorus past 5, a sixth bridge, the rest of a file
// whose reading stopped) is named in the reader's LeftOut, and so is a
// title, author or publisher cut to the 50 characters the song keeps, so the
// user hears of it.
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
    // What the song keeps of its title, author and publisher.
    static constexpr int TextLimit = 50;

    // What the reading made of a file. Only Song is a song to import.
    enum class Verdict {
        Song,
        NotRead,   // no regular file, unreadable or larger than MaxFileBytes
        NotText,   // bytes no text file holds
        UsrFile,   // SongSelect's .usr file, not its lyrics
        NoLyrics,  // empty, or no verse, chorus or bridge with a line
        NoHeading, // lines, but under none of the headings SongSelect writes
    };

    // A field cut to TextLimit: what the song keeps, and for the authors the
    // writers that did not fit whole.
    struct Cut {
        int Field = 0;
        QString Kept;
        QStringList WritersLeftOut;
    };

    // What a file held that the song could not: the headings of the blocks
    // left out, in the file's order, at most MaxNamed of them; Unnamed
    // counts the others. Cuts names the fields cut to their size.
    struct LeftOut {
        static constexpr int MaxNamed = 10;
        // Each heading is kept to its first characters.
        static constexpr int HeadingLength = 60;
        QStringList Named;
        int Unnamed = 0;
        QList<Cut> Cuts;
        bool IsEmpty() const { return Named.isEmpty(); }
        void Add(const QString& heading);
    };

    // *song is what the lines give, left untouched when the verdict is
    // NotRead, NotText or UsrFile.
    static Verdict ReadFile(const QString& path, SongRecord* song, LeftOut* leftOut = nullptr);
    static Verdict Read(const QByteArray& contents, SongRecord* song, LeftOut* leftOut = nullptr);
    // The song the file's lines give, whatever it is.
    static SongRecord Read(const QByteArray& contents, LeftOut* leftOut = nullptr);

    // True when a verse, chorus or bridge of the song holds text: what makes
    // a file worth importing.
    static bool HasLyrics(const SongRecord& song);

    // A copyright line's year and publisher, uncut. The year is the first
    // word after the sign when it holds a digit ("© 1998", "©1998",
    // "© 2011-2013"), the publisher the rest, a final "(" (the start of a
    // cut-off remark) dropped; without a year ("© Public Domain", "Public
    // Domain", "© Some Music") all of it is the publisher.
    static void SplitCopyright(const QString& line, QString* year, QString* publisher);
};
