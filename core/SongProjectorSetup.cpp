#include "core/SongProjectorSetup.h"

SongProjectorSetup::~SongProjectorSetup() = default;

bool SongProjectorSetup::StandIn::SongSelected() const {
    return false;
}

QString SongProjectorSetup::StandIn::SongSetupFile() const {
    return QString();
}

QString SongProjectorSetup::StandIn::SongUseDefaultSetup() const {
    return QString();
}
