#pragma once

#include <QString>

class FormatSong;
class SongRecord;

// The format window's print and copy of a song: the formatted text (the
// preview box's) under a heading of number, title, key and author, above the
// copyright footer and the licence line; the copy on the clipboard, the print
// one job a copy in the printer font of the settings, plain or centred line
// by line. Each use is recorded when tracking is on and the live console
// plays no macro (macroPlaying): in the song's file, and in the song
// editor's working copy when that opened the window on another file.
class FormattedSongOutput {
public:
    // "12  Title  (G)  By: Author", ended by two CR LF; empty for a song
    // with none of the four.
    static QString Heading(const SongRecord& song);
    // "Copyright 1999 Publisher", " Publisher" without a year; "" for none.
    static QString Footer(const SongRecord& song);
    // "CCLI License: " and the number when it counts as one, else "".
    static QString LicenceLine(const QString& licence);
    // The clipboard's text.
    static QString CopyText(const SongRecord& song, const QString& body, const QString& licence);

    // The copy, and its use recorded.
    static void Copy(const FormatSong& song, const QString& body, bool fromSongEditor,
                     bool macroPlaying);
    // copies print jobs; the printer's font is put back afterwards, also
    // after a failure (reported as "Printer error!"). Returns the copies
    // printed, each recorded with the count of copies chosen.
    static int Print(const FormatSong& song, const QString& body, int copies, bool fromSongEditor,
                     bool macroPlaying);
    // The lines of one printed copy in order, each with whether it is
    // centred (for tests and the printout alike).
    struct Line {
        QString text;
        bool centred = false;
    };
    static QList<Line> PrintedLines(const SongRecord& song, const QString& body, bool centred,
                                    const QString& licence);

private:
    static void RecordUse(const FormatSong& song, const QString& kind, int count,
                          bool fromSongEditor, bool macroPlaying);
};
