#pragma once

#include <QString>

// What the projector setups window reads of the live console's current song
// as it opens: whether a song is selected, and the song's own setup. The
// console implements it beside its current song; the setups window is handed
// a relay that reaches the console while there is one.
class SongProjectorSetup {
public:
    class StandIn;

    virtual ~SongProjectorSetup();

    virtual bool SongSelected() const = 0;
    // The song's setup file and its "use the default setup" text.
    virtual QString SongSetupFile() const = 0;
    virtual QString SongUseDefaultSetup() const = 0;
};

// Without a console no song is selected, and it has no setup of its own.
class SongProjectorSetup::StandIn final : public SongProjectorSetup {
public:
    bool SongSelected() const override;
    QString SongSetupFile() const override;
    QString SongUseDefaultSetup() const override;
};
