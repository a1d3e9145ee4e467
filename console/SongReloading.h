#pragma once

class SongRecord;

// The console takes its current song again from the record just written:
// the navigation buttons start afresh and the song loads with its setup,
// transition, play order (from the start) and menus.
class SongReloading {
public:
    virtual ~SongReloading() = default;
    virtual void ReloadCurrentSong(const SongRecord& record) = 0;
};
