#pragma once

#include <QString>

// The writers of a song's setup field (song field 36: the setup file, then
// ";" and the song's own transition, or ";*" and a transition the song keeps
// but does not play). CurrentSong reads the field; these give the text to
// write back for each choice of the console, from the field as it is (a
// Null field reads as "").
class SongSetupField {
public:
    // A setup file chosen: its path, then ";" and the kept transition
    // without its "*" (the song plays it again), when there is one.
    static QString WithSetupFile(const QString& field, const QString& file);
    // A transition chosen for the song: the setup part, ";" and it.
    static QString WithTransition(const QString& field, const QString& transition);
    // "Use default transition" ticked (";*") or not (";") before the kept
    // transition; the setup part alone when the song keeps none.
    static QString WithUseDefaultTransition(const QString& field, bool useDefault);
};
