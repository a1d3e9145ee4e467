/*
 * Holds the state behind the window that asks how to run a deck. Form_Load reads the launch method
 * from the settings, Init works out which choices are open and selects one, and Select fills in
 * the texts for it. FileName must be set before Init, which reads it for the caption and, through
 * Select, for the warning. The launch method is the only thing written back to the settings.
 */
#include "media/PresentationOptions.h"

#include "core/PathsAndLines.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"

namespace {
const QString CRLF = QStringLiteral("\r\n");
}

void PresentationOptions::Form_Load() {
    // While this is false a click on the launch method changes only the tick, so filling the
    // window can't write to the settings.
    LoadDone = false;
    // Any stored value other than exactly "Open" counts as ticked.
    LaunchMethodTicked = clsOptions::Instance().Misc.PPTLaunchMode != QLatin1String("Open");
    LoadDone = true;
}

void PresentationOptions::Init(const QString& buttonCaption, bool importAvailable,
                               bool projectorInitialized, int projectorMonitor) {
    Caption = FileNameOfPath(FileName);
    LaunchCaption = buttonCaption;
    ImportEnabled = importAvailable;
    // A projector set up on monitor 1 shares the primary display, so the choice is off there.
    ProjDisplayEnabled = projectorInitialized && projectorMonitor >= 2;
    // The first open choice wins: import, then the projector, then the primary display, which is
    // always there. Without import and with the projector on monitor 2, a ".ppt" file brings up
    // Select's message box from within Init.
    if (ImportEnabled)
        Select(Option::Import);
    else if (ProjDisplayEnabled)
        Select(Option::ProjDisplay);
    else
        Select(Option::PriDisplay);
}

// Doesn't check that the option is enabled; that is left to the caller.
void PresentationOptions::Select(Option option) {
    Selected = option;
    switch (option) {
    case Option::Import:
        Title = QStringLiteral("Import:");
        Instructions = QStringLiteral(
            "Use this option if you wish to import the presentation into Canticorama for easy "
            "dynamic slide selection. When launched, your slides will be spread out before you. "
            "Simply click on a slide to show it. Note however that there will be no slide "
            "transitions or animations.");
        break;
    case Option::PriDisplay:
        Title = QStringLiteral("Launch in primary display:");
        Instructions = QStringLiteral(
            "Use this option to run PowerPoint with your presentation automatically loaded. If "
            "you want your presentation to start automatically, be sure to have saved it as a "
            "'PowerPoint show' (*.pps) instead of a presentation (*.ppt).");
        break;
    // The heading and text are set before the message box opens, so the state is complete while it
    // waits. The warning comes each time this option is selected: "talk.ppt" brings it up,
    // "talk.pptx" doesn't, as its last four characters are "pptx".
    case Option::ProjDisplay:
        Title = QStringLiteral("Launch in projector's display:");
        Instructions =
            QStringLiteral("Use this option to run PowerPoint with your presentation loaded, then "
                           "automatically moved to the projector's display. Be sure to hit "
                           "escape to close the PowerPoint window when it's done.") +
            CRLF + CRLF +
            QStringLiteral(" TIP: This option only works properly for PowerPoint shows (*.pps) "
                           "because they start automatically.") +
            CRLF +
            QStringLiteral("NOTE: some animations, if on the first slide of the show, may "
                           "interfere with the moving of the presentation window to the "
                           "projector's display. Especially the word by word or letter by letter "
                           "animations. It's recommended that these type of animations not be "
                           "used in the first slide of a presentation if this option is to be "
                           "used, unless preceded by a 2-3 second delay.");
        // Only the ending in small letters warns.
        if (FileName.right(4) == QLatin1String(".ppt"))
            Services::prompter().MsgBox(
                QStringLiteral("This options only works properly for PowerPoint shows (*.pps) "
                               "because they start automatically. If you're going to use this "
                               "option, it's recommended that you run PowerPoint and save your "
                               "presentation as a 'PowerPoint show'."),
                vbInformation, QStringLiteral("PPT in projector's display warning"));
        break;
    }
}

void PresentationOptions::chkPPTLaunchMethod_Click(bool ticked) {
    // The tick is kept even before the load is done; only the saving is held back.
    LaunchMethodTicked = ticked;
    if (!LoadDone)
        return;
    clsOptions& options = clsOptions::Instance();
    options.Misc.PPTLaunchMode = ticked ? QStringLiteral("Show") : QStringLiteral("Open");
    options.SaveMisc();
}
