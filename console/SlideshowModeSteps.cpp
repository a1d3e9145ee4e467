/*
 * Takes the console into slideshow mode and keeps the slide resolution setting in step with the
 * projector monitor or the operator's choice. Entry runs as a chain of early returns: a refusal or
 * a cancel leaves the mode flag off, and only after the last question is the flag set, the
 * slideshow started and the console hidden. The resolution methods share one number,
 * options.Misc.SlideResolution, which is derived from a monitor width or handed in, shown in the
 * view and saved.
 */
#include "console/SlideshowModeSteps.h"

#include "console/ConsoleModes.h"
#include "console/ConsoleQueueList.h"
#include "console/ConsoleView.h"
#include "console/EngineSource.h"
#include "console/FlashClosing.h"
#include "console/QueueItemOpen.h"
#include "console/SlideshowControl.h"
#include "console/SongPosition.h"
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
    ConsoleView& view = m_view;
    Prompter& prompter = Services::prompter();
    clsProjector& projector = m_engines.Engine();
    // The menu ticks the entry as it is clicked; the mode starts only below.
    m_modes.Set(Mode::Slideshow, false);
    m_flash.mnuCloseFlash_Click();
    if (FindForm(QStringLiteral("frmPPT"))) {
        UnloadForm(QStringLiteral("frmPPT"));
        prompter.MsgBox(
            QStringLiteral("You cannot use slideshow mode while an imported PowerPoint "
                           "presentation is open. Close the PowerPoint slides window first, then "
                           "try slideshow mode again."),
            vbExclamation, QStringLiteral("Slideshow mode error!"));
        return;
    }
    if (m_modes.RS232Freeze()) {
        prompter.MsgBox(
            QStringLiteral("Slideshow mode not available while RS232 flash-freeeze mode is "
                           "activated. You must first deactivate RS232 flash-freeze mode by "
                           "clicking 'Single monitor control modes' then 'RS232 flash-freeze "
                           "mode' from the 'Contol' menu."),
            vbInformation, QStringLiteral("RS232 flash-freeze mode is activated"));
        return;
    }
    // A queue alone is enough: with no song selected, an item can be opened from it once the mode
    // runs. Only when both are missing is there nothing to show.
    if (!m_position.Song().SongSelected && view.QueueCount() == 0) {
        prompter.MsgBox(QStringLiteral("You need to select a song or queue list first"),
                        vbInformation, QStringLiteral("Nothing to display!"));
        return;
    }
    // With the projector already on monitor 1 there is no monitor to choose, so the question
    // becomes a notice about the mouse buttons, which can still be cancelled.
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
        // Cancel leaves before the projector is touched; No goes on with the projector where it
        // stands.
        if (answer == vbCancel)
            return;
        // For the mode only: the setting stays, and leaving the mode puts
        // the projector back.
        if (answer == vbYes) {
            LiveOutput::Of(projector).PlaceOn(1);
        }
    }

    // No path below returns early, so the flag, the started mode and the hidden console go
    // together.
    m_modes.Set(Mode::Slideshow, true);
    clsOptions::Instance().General.MouseOnly = true;
    for (const char* name : {"frmOperatorNotes", "frmShowPlayOrder", "frmProjectorControl"})
        if (QWidget* window = FindForm(QString::fromLatin1(name)); window && window->isVisible())
            window->hide();
    // Lets the hiding of the windows be processed before the slideshow starts.
    Services::pacer().DoEvents();
    m_slideshow.StartMode();

    const int items = view.QueueCount();
    if (!m_position.Song().SongSelected && items > 0) {
        // 0 means no selection; a selection the operator has already made is kept.
        if (view.QueueSelected() == 0)
            view.SelectQueueItem(1);
        if (!m_queueItems.Codes().value(0).startsWith(QLatin1Char('-')))
            m_queueItem.lstQueList_DBLClick();
    }
    Services::pacer().DoEvents();
    view.ReopenOnNextActivation();
    view.HideConsole();
}

// Only exact widths match: 1280 gives 4, while 1366 or 1920 meets no case and gives 2, the same
// code as 800.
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
    // For a monitor 1024 wide the code is 3. If 3 is already stored, the view is still refreshed
    // but nothing is saved.
    const int code = SlideResolutionCode(m_engines.Engine().ProjectorMonitor()->Width());
    m_view.ShowSlideResolution(code, true);
    // Every activation of the console detects again; the file is written
    // only when the projector's width gives another resolution.
    if (options.Misc.SlideResolution == code)
        return;
    options.Misc.SlideResolution = qint16(code);
    options.SaveMisc();
}

// SlideResAutoDetect saves only a changed code, so the save at the end is what stores the tick
// when the width gives the code already held. Switching off keeps the last detected code as the
// fixed choice.
void SlideshowModeSteps::mnuSlideResAutoDetect_Click(bool ticked) {
    clsOptions& options = clsOptions::Instance();
    options.Misc.SlideExportResAutodetect = ticked;
    if (ticked)
        SlideResAutoDetect();
    else
        m_view.ShowSlideResolution(options.Misc.SlideResolution, false);
    options.SaveMisc();
}

// Leaves SlideExportResAutodetect as it is; the false handed to the view shows the code as a fixed
// choice, not a detected one.
void SlideshowModeSteps::ChooseSlideResolution(int code) {
    clsOptions& options = clsOptions::Instance();
    options.Misc.SlideResolution = qint16(code);
    options.SaveMisc();
    m_view.ShowSlideResolution(code, false);
}
