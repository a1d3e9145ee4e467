#include "console/ProjectorCommands.h"

#include "console/ConsoleModes.h"
#include "console/ConsoleView.h"
#include "console/EngineSource.h"
#include "console/MacroRecorder.h"
#include "console/SongPosition.h"
#include "live/LiveOutput.h"
#include "projector/ProjectorWindowInput.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/clsOptions.h"

void ProjectorCommands::Freeze() {
    m_recorder.MacroRecord(QStringLiteral("Freeze"), QString());
    // The screen the unfreeze puts back carries the song information when
    // the part on show asks for it; a rule that does not hold leaves the
    // engine's choice as it was.
    const bool withInfo = m_position.Song().ShowInfoFor(m_position.Song().DisplayedText);
    // The 200 ms timer blinks the caption while the projector is frozen; it
    // comes back whole with the unfreeze (the console follows what shows).
    LiveOutput& live = LiveOutput::Of(m_engines.Engine());
    if (live.State().Frozen())
        live.Unfreeze(withInfo);
    else
        live.Freeze(withInfo);
    m_view.RefreshMiniView();
}

void ProjectorCommands::Clear() {
    m_recorder.MacroRecord(QStringLiteral("Clear all"), QString());
    LiveOutput::Of(m_engines.Engine()).Clear(false);
    AfterClear();
}

void ProjectorCommands::ClearAtOnce() {
    m_recorder.MacroRecord(QStringLiteral("Clear all"), QString());
    LiveOutput::Of(m_engines.Engine()).Clear(true);
    AfterClear();
}

void ProjectorCommands::ClearWords() {
    m_recorder.MacroRecord(QStringLiteral("Clear words"), QString());
    LiveOutput::Of(m_engines.Engine()).ClearWords();
    AfterClear();
}

void ProjectorCommands::AfterClear() {
    m_position.MarkSongChanged(false);
    if (m_modes.RS232Freeze())
        LiveOutput::Of(m_engines.Engine()).FlashFreeze();
    m_view.RefreshMiniView();
}

void ProjectorCommands::BringWindowToItsMonitor() {
    clsProjector& projector = m_engines.Engine();
    if (projector.Previewing())
        if (ProjectorWindowInput* input = projector.WindowInput())
            input->ExitPreview();
    // These modes show the projector on the primary monitor on purpose.
    if (m_modes.RS232Freeze() || m_modes.SlideshowMode() ||
        (m_modes.PlayMacro() && m_modes.PlayInPrimary()))
        return;
    const qint16 chosen = clsOptions::Instance().Look.ProjectorDisplay;
    if (chosen <= 1 || projector.ProjectorMonitorNumber() == chosen)
        return;
    LiveOutput::Of(projector).PlaceOn(chosen);
    LiveOutput::Of(projector).RefreshPointer();
}

void ProjectorCommands::ToggleWindow() {
    clsProjector& projector = m_engines.Engine();
    // Whatever left the window elsewhere (a preview never ended), the toggle
    // is how the operator gets the projector back: it works on the window
    // where it belongs.
    BringWindowToItsMonitor();
    const bool showingSongInfo = projector.ShowingSongInfo();
    if (!projector.InitializedSuccessfuly() || projector.ProjectorMonitorNumber() <= 1)
        return;
    m_recorder.MacroRecord(QStringLiteral("Projector window toggle"), QString());
    frmProjector& window = projector.Window();
    if (window.isVisible()) {
        window.hide();
        m_windowOn = false;
        m_view.SetCaption(ConsoleView::Button::ProjWindowToggle, QStringLiteral("Off"));
        return;
    }
    // The window shows the current screen again only when a screen of the
    // current song is what the projector should show.
    const bool otherContent = projector.ShowingCross() || projector.ShowingImage() ||
                              projector.ShowingSlide() || projector.Cleared() ||
                              projector.WordsCleared() || !m_position.Song().SongSelected ||
                              m_position.Song().SongChanged;
    if (!otherContent)
        LiveOutput::Of(projector).DisplayCurrentScreen(showingSongInfo);
    window.show();
    m_windowOn = true;
    m_view.SetCaption(ConsoleView::Button::ProjWindowToggle, QStringLiteral("On"));
}
