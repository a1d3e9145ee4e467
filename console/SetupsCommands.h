#pragma once

#include "core/ProjectorSetupsOpening.h"

#include <QString>

class ConsoleModes;
class ConsoleSong;
class ConsoleView;
class EngineSource;
class FlashClosing;
class FlashFreezeMode;
class ProjectorCommands;
class SongPosition;

// The console's two ways into the projector setups window: "Edit &default
// projector setup. . ." and "Edit &projector setup files...". Before the
// window shows, the default setup leaves the RS-232 flash-freeze mode (after
// a question), the projector is unfrozen and taken away from a Bible verse
// (after a question), and the window learns which setup file to read back
// into the settings when it closes. The window is reached through the
// ProjectorSetupsOpening it is handed.
class SetupsCommands {
public:
    // The steps it takes first: closing a Flash movie, leaving the RS-232
    // mode (flashFreeze) and letting go of a frozen picture (commands).
    SetupsCommands(ConsoleView& view, const SongPosition& position, const ConsoleModes& modes,
                   FlashClosing& flash, FlashFreezeMode& flashFreeze, ProjectorCommands& commands,
                   const EngineSource& engines, ProjectorSetupsOpening& window)
        : m_view(view), m_position(position), m_modes(modes), m_flash(flash),
          m_flashFreeze(flashFreeze), m_commands(commands), m_engines(engines), m_window(window) {}

    void mnuProjectorSetups_Click();
    void mnuEditProjSetups_Click();

    // The setup file the window reads back when it closes: the song's own
    // setup file when it has one that it uses (neither its "use the default
    // setup" nor "Use default setup only" says otherwise), else the current
    // default setup, "Curproj.dat" in the program folder.
    static QString ReloadFile(const ConsoleSong& song, bool defaultOverridesSongs);

private:
    void Open(ProjectorSetupsMode mode);

    ConsoleView& m_view;
    const SongPosition& m_position;
    const ConsoleModes& m_modes;
    FlashClosing& m_flash;
    FlashFreezeMode& m_flashFreeze;
    ProjectorCommands& m_commands;
    const EngineSource& m_engines;
    ProjectorSetupsOpening& m_window;
};
