#pragma once

#include "projector/ProjectorShowing.h"
#include "projector/SongInfoLook.h"

#include <QString>

// A text for the projector engine to page and show from its first screen:
// its kind, the text, whether the song information lines go with it, and the
// song they are built from. Everything the engine draws for the text comes in
// here; it asks no window for it.
struct ProjectionRequest {
    enum class Kind {
        // A song's part, in the song look.
        Song,
        // A Bible passage, paged and drawn in the verse look.
        BibleVerse,
        // A text the operator typed, in the song look.
        SpontaneousText,
    };

    // The kind of the text the value says is showing (a song's when it is
    // no passage and no spontaneous text).
    static Kind KindShowing(const ProjectorShowing& showing);

    Kind TextKind = Kind::Song;
    QString Text;
    bool ShowSongInfo = false;
    // The song's title, number, key, author and the date and publisher of its
    // copyright line; empty fields where the song has none (and for a text
    // that is no song's).
    SongInfoFields Song;
};
