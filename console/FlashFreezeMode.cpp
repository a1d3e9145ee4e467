/*
 * Switches two linked console modes: the RS232 flash-freeze and the projector control window it
 * works through. Turning the freeze mode on opens the window through the window's own menu
 * handler, and that handler refuses to close it while the mode is on, so the mode has to end
 * before CloseWindowAtDone can close anything. Whether the window was open is kept in clsOptions,
 * which ShowAtOpening reads to bring it back.
 */
#include "console/FlashFreezeMode.h"

#include "console/ConsoleModes.h"
#include "console/ConsoleView.h"
#include "console/EngineSource.h"
#include "console/FlashClosing.h"
#include "core/ProjectorControlWindow.h"
#include "core/frmProgress.h"
#include "live/LiveOutput.h"
#include "platform/Pacer.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/clsProjector.h"
#include "settings/CommPortText.h"
#include "settings/clsOptions.h"

using Mode = ConsoleView::Mode;

namespace {
// How long a status notice stays over the console.
constexpr int NoticeMs = 3000;
} // namespace

FlashFreezeMode::FlashFreezeMode(ConsoleView& view, ConsoleModes& modes, FlashClosing& flash,
                                 const EngineSource& engines, ProjectorControlWindow& window)
    : m_view(view), m_modes(modes), m_flash(flash), m_engines(engines), m_window(window) {
    // A default that can be replaced after construction; it captures this, so a copy of it must
    // not outlive the object.
    ShowStatus = [this](const QString& text, int ms) {
        frmProgress::Load(m_view.DialogOwner())->ShowStatus(text, ms);
    };
}

FlashFreezeMode::~FlashFreezeMode() = default;

void FlashFreezeMode::mnuRS232Freeze_Click() {
    m_flash.mnuCloseFlash_Click();
    clsOptions& options = clsOptions::Instance();
    const SerialControlSettings& serial = options.Serial;
    clsProjector& engine = m_engines.Engine();
    if (!m_modes.RS232Freeze()) {
        m_modes.Set(Mode::RS232Freeze, true);
        if (serial.PCFreeze.isEmpty() || serial.PCUnFreeze.isEmpty() ||
            !CommPortText::IsChosen(serial.PCComPort)) {
            Services::prompter().MsgBox(
                QStringLiteral("This mode requires a serial cable connection between the computer "
                               "and the projector and the proper setup of Canticorama's RS232 "
                               "projector control feature. See the 'RS232 flash-freeze mode' "
                               "topic in the 'Single monitor control' section of the help file."),
                vbInformation, QStringLiteral("RS232 projector control not setup"));
            // The mode was set before the check, so a refusal has to take it back; the projector
            // window has not moved yet.
            m_modes.Set(Mode::RS232Freeze, false);
            return;
        }
        ShowStatus(QStringLiteral("Now in RS232 flash-freeze mode\n"
                                  "Select flash-freeze again to deactivate"),
                   NoticeMs);
        LiveOutput::Of(engine).PlaceOn(1);
        if (!m_modes.ProjectorControl()) {
            mnuProjectorControl_Click();
            // Lets the window just opened handle its waiting events before its Freeze may be
            // pressed below.
            Services::pacer().DoEvents();
        }
        // A projector whose freeze is a toggle takes the one code for both:
        // the flash-freezes start from a frozen picture.
        if (serial.PCFreeze.compare(serial.PCUnFreeze, Qt::CaseInsensitive) == 0)
            m_window.PressFreeze();
        return;
    }
    m_modes.Set(Mode::RS232Freeze, false);
    ShowStatus(QStringLiteral("RS232 flash-freeze mode deactivated"), NoticeMs);
    // The display is read from the options now, so a choice changed during the mode counts.
    LiveOutput::Of(engine).PlaceOn(options.Look.ProjectorDisplay);
    m_window.PressUnfreeze();
}

void FlashFreezeMode::mnuProjectorControl_Click() {
    MiscSettings& misc = clsOptions::Instance().Misc;
    if (!m_modes.ProjectorControl()) {
        // A window that does not open leaves the tick and the saved flag as they were.
        if (!m_window.Open(m_view.DialogOwner(), misc.PCLeft, misc.PCTop))
            return;
        m_modes.Set(Mode::ProjectorControl, true);
        misc.ProjectorControlVisible = true;
        clsOptions::Instance().SaveMisc();
        m_view.ActivateConsole();
        return;
    }
    if (m_modes.RS232Freeze()) {
        Services::prompter().MsgBox(QStringLiteral("The RS232 control window must stay open while "
                                                   "in RS232 flash-freeze control mode."),
                                    vbInformation,
                                    QStringLiteral("RS232 control needed for flash-freeze mode"));
        return;
    }
    m_modes.Set(Mode::ProjectorControl, false);
    // Close is handed the settings for the window's place, so SaveMisc has to come after it.
    m_window.Close(misc.PCLeft, misc.PCTop);
    misc.ProjectorControlVisible = false;
    clsOptions::Instance().SaveMisc();
}

void FlashFreezeMode::ShowAtOpening() {
    const MiscSettings& misc = clsOptions::Instance().Misc;
    // Unticked first, so the tick stays off when the window was not open or fails to open; the
    // saved flag is left alone.
    m_modes.Set(Mode::ProjectorControl, false);
    if (misc.ProjectorControlVisible &&
        m_window.Open(m_view.DialogOwner(), misc.PCLeft, misc.PCTop))
        m_modes.Set(Mode::ProjectorControl, true);
}

void FlashFreezeMode::CloseWindowAtDone() {
    if (!m_modes.ProjectorControl())
        return;
    // The handler saves the visible flag as false, so it must run before the flag is set to true
    // and saved again; the other way round the window would not return.
    mnuProjectorControl_Click();
    // The window comes back at the next opening.
    clsOptions& options = clsOptions::Instance();
    options.Misc.ProjectorControlVisible = true;
    options.SaveMisc();
}
