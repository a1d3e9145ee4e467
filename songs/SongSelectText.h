#pragma once

#include "songs/SongRecord.h"

#include <QString>
#include <QStringList>

// A song copied from Song Select 3.0 as labelled text ("Projection master"
// with field names): blocks of lines separated by empty lines, each headed by
// its label. Parse gives the song fields the labels name; only those fields
// are set.
class SongSelectText {
public:
    enum Outcome {
        Parsed,
        NoText,   // nothing (or no text) on the clipboard
        NoLabels, // no "TITLE" line, or no "VERSE", "CHORUS" or "BRIDGE" line
    };

    // text as the clipboard gives it: lines end with LF or CR LF alike.
    static Outcome Parse(const QString& text, SongRecord* song);

    // The clipboard's text with every line ending in CR LF, so that
    // CountLines and GetLine split it as on Windows.
    static QString WithCrLf(const QString& text);
};
