#pragma once

#include "core/SongProjectorSetup.h"

class SongPosition;

// The console's current song as the projector setups window reads it when
// it opens: whether there is one, and its own setup, from the song the
// console's position holds now.
class CurrentSongProjectorSetup : public SongProjectorSetup {
public:
    explicit CurrentSongProjectorSetup(const SongPosition& position) : m_position(position) {}
    CurrentSongProjectorSetup(const CurrentSongProjectorSetup&) = delete;
    CurrentSongProjectorSetup& operator=(const CurrentSongProjectorSetup&) = delete;

    bool SongSelected() const override;
    QString SongSetupFile() const override;
    QString SongUseDefaultSetup() const override;

private:
    const SongPosition& m_position;
};
