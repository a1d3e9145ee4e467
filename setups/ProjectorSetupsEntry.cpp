/*
 * Ties each window name to a factory that builds the window with new, so nothing is built while
 * registering. Some factories keep references to the caller's objects. The codes and port settings
 * factories look up the windows they depend on by name when they run, so the control window has to
 * be there before the codes window, and both before the port settings window.
 */
#include "setups/ProjectorSetupsEntry.h"

#include "core/FormRegistry.h"
#include "setups/frmCommSettings.h"
#include "setups/frmFonts.h"
#include "setups/frmProjectorCodes.h"
#include "setups/frmProjectorControl.h"
#include "setups/frmProjectorOptions.h"
#include "setups/frmTransitions.h"

void RegisterSetupsForms(ProjectorControlSwitch& controlSwitch, PresentationLink& slides,
                         const SongProjectorSetup& song, SetupsLiveControls& controls) {
    RegisterForm(QStringLiteral("frmProjectorOptions"), [&slides, &song, &controls] {
        return new frmProjectorOptions(slides, song, controls);
    });
    RegisterForm(QStringLiteral("frmFonts"), [] { return new frmFonts; });
    RegisterForm(QStringLiteral("frmProjectorControl"),
                 [&controlSwitch] { return new frmProjectorControl(controlSwitch); });
    RegisterForm(QStringLiteral("frmTransitions"), [] { return new frmTransitions; });
    // The codes window serves the loaded control window, the port settings
    // window the codes window open over it; each is made for one use.
    RegisterForm(QStringLiteral("frmProjectorCodes"), []() -> QWidget* {
        // The cast gives null for a null result and for a window of another class alike, so one
        // test covers both.
        auto* control =
            dynamic_cast<frmProjectorControl*>(FindForm(QStringLiteral("frmProjectorControl")));
        return control ? new frmProjectorCodes(control->Control(), control) : nullptr;
    });
    RegisterForm(QStringLiteral("frmCommSettings"), []() -> QWidget* {
        auto* control =
            dynamic_cast<frmProjectorControl*>(FindForm(QStringLiteral("frmProjectorControl")));
        auto* codes =
            dynamic_cast<frmProjectorCodes*>(FindForm(QStringLiteral("frmProjectorCodes")));
        return control && codes ? new frmCommSettings(codes->Codes(), control->Control(), codes)
                                : nullptr;
    });
}
