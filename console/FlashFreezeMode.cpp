#include "console/FlashFreezeMode.h"

#include "console/LiveConsole.h"
#include "core/ProjectorControlWindow.h"
#include "core/frmProgress.h"
#include "live/LiveOutput.h"
#include "platform/Pacer.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/CommPortText.h"
#include "settings/clsOptions.h"

using Mode = ConsoleView::Mode;

namespace {
// How long a status notice stays over the console.
constexpr int NoticeMs = 3000;
} // namespace

FlashFreezeMode::FlashFreezeMode(LiveConsole& console) : m_console(console) {
    ShowStatus = [this](const QString& text, int ms) {
        frmProgress::Load(m_console.View().DialogOwner())->ShowStatus(text, ms);
    };
    Install(this);
}

FlashFreezeMode::~FlashFreezeMode() {
    if (&Instance() == this)
        Install(nullptr);
}

void FlashFreezeMode::mnuRS232Freeze_Click() {
    LiveConsole& c = m_console;
    c.mnuCloseFlash_Click();
    clsOptions& options = clsOptions::Instance();
    const SerialControlSettings& serial = options.Serial;
    clsProjector& engine = c.Engine();
    ProjectorControlWindow& window = ProjectorControlWindow::Instance();
    if (!c.Modes().RS232Freeze()) {
        c.Modes().Set(Mode::RS232Freeze, true);
        if (serial.PCFreeze.isEmpty() || serial.PCUnFreeze.isEmpty() ||
            !CommPortText::IsChosen(serial.PCComPort)) {
            Services::prompter().MsgBox(
                QStringLiteral("This mode requires a serial cable connection between the computer "
                               "and the projector and the proper setup of Canticorama's RS232 "
                               "projector control feature. See the 'RS232 flash-freeze mode' "
                               "topic in the 'Single monitor control' section of the help file."),
                vbInformation, QStringLiteral("RS232 projector control not setup"));
            c.Modes().Set(Mode::RS232Freeze, false);
            return;
        }
        ShowStatus(QStringLiteral("Now in RS232 flash-freeze mode\n"
                                  "Select flash-freeze again to deactivate"),
                   NoticeMs);
        LiveOutput::Of(engine).PlaceOn(1);
        if (!c.Modes().ProjectorControl()) {
            mnuProjectorControl_Click();
            Services::pacer().DoEvents();
        }
        // A projector whose freeze is a toggle takes the one code for both:
        // the flash-freezes start from a frozen picture.
        if (serial.PCFreeze.compare(serial.PCUnFreeze, Qt::CaseInsensitive) == 0)
            window.PressFreeze();
        return;
    }
    c.Modes().Set(Mode::RS232Freeze, false);
    ShowStatus(QStringLiteral("RS232 flash-freeze mode deactivated"), NoticeMs);
    LiveOutput::Of(engine).PlaceOn(options.Look.ProjectorDisplay);
    window.PressUnfreeze();
}

void FlashFreezeMode::mnuProjectorControl_Click() {
    LiveConsole& c = m_console;
    MiscSettings& misc = clsOptions::Instance().Misc;
    ProjectorControlWindow& window = ProjectorControlWindow::Instance();
    if (!c.Modes().ProjectorControl()) {
        if (!window.Open(c.View().DialogOwner(), misc.PCLeft, misc.PCTop))
            return;
        c.Modes().Set(Mode::ProjectorControl, true);
        misc.ProjectorControlVisible = true;
        clsOptions::Instance().SaveMisc();
        c.View().ActivateConsole();
        return;
    }
    if (c.Modes().RS232Freeze()) {
        Services::prompter().MsgBox(QStringLiteral("The RS232 control window must stay open while "
                                                   "in RS232 flash-freeze control mode."),
                                    vbInformation,
                                    QStringLiteral("RS232 control needed for flash-freeze mode"));
        return;
    }
    c.Modes().Set(Mode::ProjectorControl, false);
    window.Close(misc.PCLeft, misc.PCTop);
    misc.ProjectorControlVisible = false;
    clsOptions::Instance().SaveMisc();
}

void FlashFreezeMode::ShowAtOpening() {
    LiveConsole& c = m_console;
    const MiscSettings& misc = clsOptions::Instance().Misc;
    c.Modes().Set(Mode::ProjectorControl, false);
    if (misc.ProjectorControlVisible &&
        ProjectorControlWindow::Instance().Open(c.View().DialogOwner(), misc.PCLeft, misc.PCTop))
        c.Modes().Set(Mode::ProjectorControl, true);
}

void FlashFreezeMode::CloseWindowAtDone() {
    if (!m_console.Modes().ProjectorControl())
        return;
    mnuProjectorControl_Click();
    // The window comes back at the next opening.
    clsOptions& options = clsOptions::Instance();
    options.Misc.ProjectorControlVisible = true;
    options.SaveMisc();
}
