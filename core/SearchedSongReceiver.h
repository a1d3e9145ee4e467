#pragma once

#include <QString>

// What the song search window hands a chosen song to: the window that opened
// it (the song editor, the queue list editor or the live console), which
// takes the song in its own way. The search window finds the receiver
// through the window registry by the opener's window name.
class SearchedSongReceiver {
public:
    virtual ~SearchedSongReceiver() = default;
    // The song of recordId (compared as a number), titled title in the
    // searched song file. A song the receiver does not hold is not taken.
    virtual void TakeSearchedSong(const QString& title, const QString& recordId) = 0;
};
