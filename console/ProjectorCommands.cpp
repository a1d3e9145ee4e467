#include "console/ProjectorCommands.h"

#include "console/LiveConsole.h"
#include "live/LiveOutput.h"
#include "projector/ProjectorWindowInput.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/clsOptions.h"

void ProjectorCommands::Freeze() {
    LiveConsole& c = m_console;
    c.MacroRecord(QStringLiteral("Freeze"), QString());
    // The screen the unfreeze puts back carries the song information when
    // the part on show asks for it; a rule that does not hold leaves the
    // engine's choice as it was.
    const bool withInfo = c.Position().Song().ShowInfoFor(c.Position().Song().DisplayedText);
    // The 200 ms timer blinks the caption while the projector is frozen; it
    // comes back whole with the unfreeze (the console follows what shows).
    LiveOutput& live = LiveOutput::Of(c.Engine());
    if (live.State().Frozen())
        live.Unfreeze(withInfo);
    else
        live.Freeze(withInfo);
    c.View().RefreshMiniView();
}

void ProjectorCommands::Clear() {
    m_console.MacroRecord(QStringLiteral("Clear all"), QString());
    LiveOutput::Of(m_console.Engine()).Clear(false);
    AfterClear();
}

void ProjectorCommands::ClearWords() {
    m_console.MacroRecord(QStringLiteral("Clear words"), QString());
    LiveOutput::Of(m_console.Engine()).ClearWords();
    AfterClear();
}

void ProjectorCommands::AfterClear() {
    m_console.Position().Song().SongChanged = false;
    if (m_console.Modes().RS232Freeze())
        LiveOutput::Of(m_console.Engine()).FlashFreeze();
    m_console.View().RefreshMiniView();
}

void ProjectorCommands::BringWindowToItsMonitor() {
    LiveConsole& c = m_console;
    clsProjector& projector = c.Engine();
    if (projector.Previewing())
        if (ProjectorWindowInput* input = projector.WindowInput())
            input->ExitPreview();
    // These modes show the projector on the primary monitor on purpose.
    if (c.Modes().RS232Freeze() || c.Modes().SlideshowMode() ||
        (c.Modes().PlayMacro() && c.Modes().PlayInPrimary()))
        return;
    const qint16 chosen = clsOptions::Instance().Look.ProjectorDisplay;
    if (chosen <= 1 || projector.ProjectorMonitorNumber() == chosen)
        return;
    LiveOutput::Of(projector).PlaceOn(chosen);
    LiveOutput::Of(projector).RefreshPointer();
}

void ProjectorCommands::ToggleWindow() {
    LiveConsole& c = m_console;
    clsProjector& projector = c.Engine();
    // Whatever left the window elsewhere (a preview never ended), the toggle
    // is how the operator gets the projector back: it works on the window
    // where it belongs.
    BringWindowToItsMonitor();
    const bool showingSongInfo = projector.ShowingSongInfo();
    if (!projector.InitializedSuccessfuly() || projector.ProjectorMonitorNumber() <= 1)
        return;
    c.MacroRecord(QStringLiteral("Projector window toggle"), QString());
    frmProjector& window = projector.Window();
    if (window.isVisible()) {
        window.hide();
        m_windowOn = false;
        c.View().SetCaption(ConsoleView::Button::ProjWindowToggle, QStringLiteral("Off"));
        return;
    }
    // The window shows the current screen again only when a screen of the
    // current song is what the projector should show.
    const bool otherContent = projector.ShowingCross() || projector.ShowingImage() ||
                              projector.ShowingSlide() || projector.Cleared() ||
                              projector.WordsCleared() || !c.Position().Song().SongSelected ||
                              c.Position().Song().SongChanged;
    if (!otherContent)
        LiveOutput::Of(projector).DisplayCurrentScreen(showingSongInfo);
    window.show();
    m_windowOn = true;
    c.View().SetCaption(ConsoleView::Button::ProjWindowToggle, QStringLiteral("On"));
}
