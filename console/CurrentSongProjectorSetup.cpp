#include "console/CurrentSongProjectorSetup.h"

#include "console/SongPosition.h"

bool CurrentSongProjectorSetup::SongSelected() const {
    return m_position.Song().SongSelected;
}

QString CurrentSongProjectorSetup::SongSetupFile() const {
    // A bare name stands for a file of the data folder; a song that uses the
    // default setup has none of its own.
    return m_position.Song().Fields.OwnSetupFile(false);
}

QString CurrentSongProjectorSetup::SongUseDefaultSetup() const {
    return m_position.Song().Fields.UseDefaultSetup;
}
