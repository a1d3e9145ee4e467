#include "console/SlideshowModeSteps.h"

#include "console/LiveConsole.h"
#include "console/SlideshowControl.h"
#include "core/FormRegistry.h"
#include "live/LiveOutput.h"
#include "platform/Pacer.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"

#include <QWidget>

using Mode = ConsoleView::Mode;

void SlideshowModeSteps::mnuControlMouseButtonsOnly_Click() {
    LiveConsole& c = m_console;
    ConsoleView& view = c.View();
    Prompter& prompter = Services::prompter();
    clsProjector& projector = c.Engine();
    // The menu ticks the entry as it is clicked; the mode starts only below.
    c.Modes().Set(Mode::Slideshow, false);
    c.mnuCloseFlash_Click();
    if (FindForm(QStringLiteral("frmPPT"))) {
        UnloadForm(QStringLiteral("frmPPT"));
        prompter.MsgBox(
            QStringLiteral("You cannot use slideshow mode while an imported PowerPoint "
                           "presentation is open. Close the PowerPoint slides window first, then "
                           "try slideshow mode again."),
            vbExclamation, QStringLiteral("Slideshow mode error!"));
        return;
    }
    if (c.Modes().RS232Freeze()) {
        prompter.MsgBox(
            QStringLiteral("Slideshow mode not available while RS232 flash-freeeze mode is "
                           "activated. You must first deactivate RS232 flash-freeze mode by "
                           "clicking 'Single monitor control modes' then 'RS232 flash-freeze "
                           "mode' from the 'Contol' menu."),
            vbInformation, QStringLiteral("RS232 flash-freeze mode is activated"));
        return;
    }
    if (!c.Position().Song().SongSelected && view.QueueCount() == 0) {
        prompter.MsgBox(QStringLiteral("You need to select a song or queue list first"),
                        vbInformation, QStringLiteral("Nothing to display!"));
        return;
    }
    if (projector.ProjectorMonitorNumber() == 1) {
        if (prompter.MsgBox(QStringLiteral("Projector display will use the primary monitor.\r\n"
                                           "Use the left mouse button to advance a frame,\r\n"
                                           "and the right to go back a frame.\r\n"
                                           "To exit slideshow mode, press escape."),
                            vbOKCancel,
                            QStringLiteral("Slideshow on single monitor system!")) == vbCancel)
            return;
    } else {
        const int answer =
            prompter.MsgBox(QStringLiteral("Would you like to display on the Primary monitor?\r\n"
                                           "Select 'No' for the default monitor,\r\n"
                                           "(selected in the 'Projector setups' window)."),
                            vbYesNoCancel, QStringLiteral("Select monitor for slideshow mode"));
        if (answer == vbCancel)
            return;
        // For the mode only: the setting stays, and leaving the mode puts
        // the projector back.
        if (answer == vbYes) {
            LiveOutput::Of(projector).PlaceOn(1);
        }
    }

    c.Modes().Set(Mode::Slideshow, true);
    clsOptions::Instance().General.MouseOnly = true;
    for (const char* name : {"frmOperatorNotes", "frmShowPlayOrder", "frmProjectorControl"})
        if (QWidget* window = FindForm(QString::fromLatin1(name)); window && window->isVisible())
            window->hide();
    Services::pacer().DoEvents();
    c.Slideshow().StartMode();

    const int items = view.QueueCount();
    if (!c.Position().Song().SongSelected && items > 0) {
        if (view.QueueSelected() == 0)
            view.SelectQueueItem(1);
        if (!c.QueueList.Codes.value(0).startsWith(QLatin1Char('-')))
            c.lstQueList_DBLClick();
    }
    Services::pacer().DoEvents();
    view.ReopenOnNextActivation();
    view.HideConsole();
}

int SlideshowModeSteps::SlideResolutionCode(int monitorWidth) {
    switch (monitorWidth) {
    case 640:
        return 1;
    case 1024:
        return 3;
    case 1280:
        return 4;
    case 1600:
        return 5;
    default:
        return 2;
    }
}

void SlideshowModeSteps::SlideResAutoDetect() {
    clsOptions& options = clsOptions::Instance();
    const int code = SlideResolutionCode(m_console.Engine().ProjectorMonitor()->Width());
    m_console.View().ShowSlideResolution(code, true);
    // Every activation of the console detects again; the file is written
    // only when the projector's width gives another resolution.
    if (options.Misc.SlideResolution == code)
        return;
    options.Misc.SlideResolution = qint16(code);
    options.SaveMisc();
}

void SlideshowModeSteps::mnuSlideResAutoDetect_Click(bool ticked) {
    clsOptions& options = clsOptions::Instance();
    options.Misc.SlideExportResAutodetect = ticked;
    if (ticked)
        SlideResAutoDetect();
    else
        m_console.View().ShowSlideResolution(options.Misc.SlideResolution, false);
    options.SaveMisc();
}

void SlideshowModeSteps::ChooseSlideResolution(int code) {
    clsOptions& options = clsOptions::Instance();
    options.Misc.SlideResolution = qint16(code);
    options.SaveMisc();
    m_console.View().ShowSlideResolution(code, false);
}
