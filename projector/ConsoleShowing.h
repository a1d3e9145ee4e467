#pragma once

#include "projector/SongInfoLook.h"

#include <QString>

// What the live console has put on the projector: the current song, whose
// fields the song information lines are built from, and the picture file
// now shown.
class ConsoleShowing {
public:
    virtual ~ConsoleShowing();
    // Each field empty when the song has no such value. The engine reads it
    // only for a text paged the older way (Update(bool)); a request brings
    // its song with it.
    virtual SongInfoFields CurrentSong() const = 0;
    // Full path of the picture file now on the projector.
    virtual QString ShowingImageFileName() const = 0;
};
