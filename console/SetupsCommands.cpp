/*
 * Prepares the projector for the setups window, then shows it. Both menu entries run through Open,
 * which closes a Flash movie, loads the window, frees the projector from a frozen picture or a
 * Bible verse, and passes on the file from ReloadFile. Steps already taken are not rolled back
 * when a later one is cancelled, so their order decides what a cancel leaves changed.
 */
#include "console/SetupsCommands.h"

#include "console/ConsoleModes.h"
#include "console/ConsoleView.h"
#include "console/EngineSource.h"
#include "console/FlashClosing.h"
#include "console/FlashFreezeMode.h"
#include "console/ProjectorCommands.h"
#include "console/SongPosition.h"
#include "core/ProjectorSetupsOpening.h"
#include "live/LiveOutput.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"

using SetupsMode = ProjectorSetupsMode;

// An empty name stands for "no setup of its own", whether no song is selected or OwnSetupFile
// gives none; both end at Curproj.dat.
QString SetupsCommands::ReloadFile(const ConsoleSong& song, bool defaultOverridesSongs) {
    const QString own =
        song.SongSelected ? song.Fields.OwnSetupFile(defaultOverridesSongs) : QString();
    return own.isEmpty() ? ProgramFolder::File(QStringLiteral("Curproj.dat")) : own;
}

void SetupsCommands::mnuProjectorSetups_Click() {
    Open(SetupsMode::DefaultSetup);
}

void SetupsCommands::mnuEditProjSetups_Click() {
    Open(SetupsMode::SetupFiles);
}

void SetupsCommands::Open(SetupsMode mode) {
    Prompter& prompter = Services::prompter();
    // Closed before either question, so a Flash movie is gone even if the operator then cancels.
    m_flash.mnuCloseFlash_Click();
    // Editing setup files leaves the RS-232 mode on; only the default setup asks. Cancel returns
    // before the window is loaded, so there is nothing to unload here, unlike at the verse
    // question below.
    if (mode == SetupsMode::DefaultSetup && m_modes.RS232Freeze()) {
        if (prompter.MsgBox(QStringLiteral("This will deactivate RS232 flash-freeze mode. Click "
                                           "'OK' to proceed or 'Cancel' to cancel."),
                            vbOKCancel,
                            QStringLiteral("This will exit RS232 flash-freeze mode")) != vbOK)
            return;
        m_flashFreeze.mnuRS232Freeze_Click();
    }
    // Loaded before the engine is touched: if the window cannot load, the frozen picture or the
    // verse stays on the projector.
    if (!m_window.Load(mode))
        return;
    // The button is pressed only when the picture is frozen, since a press on an unfrozen one
    // would freeze it.
    clsProjector& engine = m_engines.Engine();
    // The freeze button lets go of the picture; it stays let go whatever
    // comes next.
    if (engine.Frozen())
        m_commands.Freeze();
    if (engine.ShowingBibleVerse()) {
        if (prompter.MsgBox(
                QStringLiteral("Because a Bible verse is currently showing and the projector "
                               "setups window is for songs, this action will clear the projector. "
                               "Click 'Ok' to proceed anyway. If you want to change the display "
                               "options for Bible verses, select 'Options' 'Show Bible verse' and "
                               "click the 'Display options' button."),
                vbOKCancel, QStringLiteral("Bible verse showing.")) != vbOK) {
            // Left loaded, the window would keep the engine from animating
            // until it was next opened and closed.
            m_window.Unload();
            return;
        }
        // The verse is cleared before the window shows, so the setups window starts with no verse
        // on the projector.
        LiveOutput::Of(engine).Clear(false);
    }
    // The file is worked out at this point, from the song that is current as the window shows.
    m_window.Show(
        ReloadFile(m_position.Song(), clsOptions::Instance().Misc.ProjectorDefaultOveridesSongs),
        m_view.DialogOwner());
}
