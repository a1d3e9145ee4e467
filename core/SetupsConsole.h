#pragma once

#include <QString>

// What the projector setups window needs of the live console: the selected
// song's own setup, and the live controls it takes away while it is open and
// gives back when it closes. The console implements it and registers itself;
// until it does, a console with no song and nothing to take stands in.
class SetupsConsole {
public:
    virtual ~SetupsConsole();

    virtual bool SongSelected() const = 0;
    // The song's setup file and its "use the default setup" text.
    virtual QString SongSetupFile() const = 0;
    virtual QString SongUseDefaultSetup() const = 0;

    // The part boxes, the song and queue lists, the Done button and the File,
    // Edit, View, Options, Control and Tracking menus.
    virtual void SetLiveControlsEnabled(bool enabled) = 0;
    enum class LiveButton { Freeze, PrevSub, PrevFull, NextSub, NextFull };
    virtual bool ButtonEnabled(LiveButton button) const = 0;
    virtual void SetButtonEnabled(LiveButton button, bool enabled) = 0;
    virtual void FocusConsole() = 0;

    // The registered console, or the stand-in.
    static SetupsConsole& Current();
    static void Register(SetupsConsole* console);
};
