#pragma once

#include <QString>
#include <QVariantList>

// The merge window's song view: the parts of one song record (fields by
// position) under their headings, Verse 1 to 14 (fields 6 to 19: the song
// information and number parts show as verses 13 and 14), then Chorus and
// Bridge 1 to 5 alternating, each block its text and an empty line, the
// lyric markers taken out.
class SongView {
public:
    static QString Text(const QVariantList& fields);
    // The text without its marker characters ("\", "/", "<", ">"): a marker
    // followed by at least three characters takes the next two with it (a
    // marker line and its CR LF go whole); a marker nearer the end goes
    // alone. A marker inside a line of lyrics ("and/or") also takes the two
    // characters after it: the view keeps that rule of its own, apart from
    // the program's marker lines.
    static QString RemoveMarkerChars(const QString& text);
};
