#pragma once

#include "core/ProjectorSetupsOpening.h"

#include <QString>

class ConsoleSong;
class LiveConsole;

// The console's two ways into the projector setups window: "Edit &default
// projector setup. . ." and "Edit &projector setup files...". Before the
// window shows, the default setup leaves the RS-232 flash-freeze mode (after
// a question), the projector is unfrozen and taken away from a Bible verse
// (after a question), and the window learns which setup file to read back
// into the settings when it closes. The window is reached through
// ProjectorSetupsOpening.
class SetupsCommands {
public:
    explicit SetupsCommands(LiveConsole& console) : m_console(console) {}

    void mnuProjectorSetups_Click();
    void mnuEditProjSetups_Click();

    // The setup file the window reads back when it closes: the song's own
    // setup file when it has one that it uses (neither its "use the default
    // setup" nor "Use default setup only" says otherwise), else the current
    // default setup, "Curproj.dat" in the program folder.
    static QString ReloadFile(const ConsoleSong& song, bool defaultOverridesSongs);

private:
    void Open(ProjectorSetupsMode mode);

    LiveConsole& m_console;
};
