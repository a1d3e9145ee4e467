#include "core/SongProjectorSetupRelay.h"

bool SongProjectorSetupRelay::SongSelected() const {
    return Target().SongSelected();
}

QString SongProjectorSetupRelay::SongSetupFile() const {
    return Target().SongSetupFile();
}

QString SongProjectorSetupRelay::SongUseDefaultSetup() const {
    return Target().SongUseDefaultSetup();
}
