#pragma once

#include "core/LinkRelay.h"
#include "core/SongProjectorSetup.h"

// The setups window's way to the console's current song: the console
// attaches while it lives; without one no song is selected.
class SongProjectorSetupRelay : public SongProjectorSetup, public LinkRelay<SongProjectorSetup> {
public:
    bool SongSelected() const override;
    QString SongSetupFile() const override;
    QString SongUseDefaultSetup() const override;
};
