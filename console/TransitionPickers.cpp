/*
 * Lets the operator choose transitions in the editor, stores them and brings the live output into
 * line. Occasion transitions go into the Misc settings by way of PickOccasion; the current song's
 * go into its setup field by way of WriteSetupField. After a song change the order is fixed: write
 * the record, take the field into the song position, restore the transition in force, then refresh
 * the song menus. A failed write takes the same last three steps with the record's text, so
 * console and record agree again.
 */
#include "console/TransitionPickers.h"

#include "console/ConsoleView.h"
#include "console/EngineSource.h"
#include "console/SongChoices.h"
#include "console/SongPosition.h"
#include "console/SongSetupField.h"
#include "core/PresentationLink.h"
#include "core/TransitionEditorWindow.h"
#include "live/LiveOutput.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/clsOptions.h"
#include "songs/SongFileLayout.h"

QString TransitionPickers::Caption(Occasion occasion) {
    switch (occasion) {
    case Occasion::DefaultSong:
        return QStringLiteral("Select default song transition");
    case Occasion::BibleVerse:
        return QStringLiteral("Select Bible verse transition");
    case Occasion::ClearWords:
        return QStringLiteral("Select 'Clear words' transition");
    case Occasion::ClearAll:
        return QStringLiteral("Select 'Clear all' transition");
    case Occasion::Logo:
        return QStringLiteral("Select 'Show logo' transition");
    case Occasion::ShowPicture:
        return QStringLiteral("Select 'Show picture' transition");
    }
    return {};
}

Transition& TransitionPickers::Setting(Occasion occasion) const {
    // This is a reference into the live settings: PickOccasion reads the editor's start from it
    // and stores the result through it. SaveMisc has to follow to keep the change.
    MiscSettings& misc = clsOptions::Instance().Misc;
    switch (occasion) {
    case Occasion::DefaultSong:
        return misc.TransitionDefaultSong;
    case Occasion::BibleVerse:
        return misc.TransitionBibleVerse;
    case Occasion::ClearWords:
        return misc.TransitionClearWords;
    case Occasion::ClearAll:
        return misc.TransitionClearAll;
    case Occasion::Logo:
        return misc.TransitionLogo;
    case Occasion::ShowPicture:
        return misc.TransitionShowPicture;
    }
    return misc.TransitionDefaultSong;
}

std::optional<Transition> TransitionPickers::RunEditor(const QString& caption,
                                                       const Transition& start, bool lockExit) {
    TransitionEditorWindow* editor = TransitionEditorWindow::Load();
    if (!editor)
        return std::nullopt;
    // The result is held here as a string of its own, so it outlives the editor; Unload then runs
    // after Done and after cancel alike.
    const std::optional<QString> built =
        editor->Edit(caption, start.Text(), lockExit, m_view.DialogOwner());
    TransitionEditorWindow::Unload();
    if (!built)
        return std::nullopt;
    return Transition(*built);
}

void TransitionPickers::ShowProjectorForEditor() {
    clsProjector& projector = m_engines.Engine();
    // Any other monitor number leaves the slide show and the projector window alone, and
    // HideProjectorAfterEditor tests the same number.
    if (projector.ProjectorMonitorNumber() != 1)
        return;
    m_slides.FinishSlideShow();
    projector.Window().show();
}

void TransitionPickers::HideProjectorAfterEditor() {
    clsProjector& projector = m_engines.Engine();
    if (projector.ProjectorMonitorNumber() == 1 && projector.Window().isVisible())
        projector.Window().hide();
}

void TransitionPickers::PickOccasion(Occasion occasion) {
    clsOptions& options = clsOptions::Instance();
    // Tried before the projector is shown: without an editor the method ends here and no window
    // flashes up. RunEditor asks for the editor again itself.
    if (!TransitionEditorWindow::Load())
        return;
    ShowProjectorForEditor();
    const bool clear = occasion == Occasion::ClearWords || occasion == Occasion::ClearAll;
    const std::optional<Transition> built = RunEditor(Caption(occasion), Setting(occasion), clear);
    if (built) {
        // Done stores and saves, whether anything changed or not.
        Setting(occasion) = *built;
        options.SaveMisc();
        if (occasion == Occasion::DefaultSong) {
            if (m_position.Song().SongSelected && !m_position.Song().SongOwnTransition.isEmpty()) {
                m_position.SetSongTransition(Transition(m_position.Song().SongOwnTransition));
            } else if (m_position.Song().SongSelected) {
                m_position.SetSongTransition(*built);
            }
            // With no song selected there is no song transition to play, so the output gets the
            // new default itself.
            LiveOutput::Of(m_engines.Engine())
                .UseTransition(m_position.Song().SongSelected
                                   ? m_position.Song().CurrentSongTransition
                                   : *built);
        }
    }
    HideProjectorAfterEditor();
}

void TransitionPickers::RestoreTransitionCurrent() {
    clsProjector& projector = m_engines.Engine();
    const clsOptions& options = clsOptions::Instance();
    // A verse on a single page counts as the song's case. Piece 1 that is also the last gives
    // true; piece 1 of 3 or piece 3 of 3 gives false, and the Bible verse transition applies.
    const bool onlyPage = projector.LastPiece() && projector.CurrentPiece() == 1;
    LiveOutput::Of(projector).UseTransition(projector.ShowingBibleVerse() && !onlyPage
                                                ? options.Misc.TransitionBibleVerse
                                                : m_position.Song().CurrentSongTransition);
}

bool TransitionPickers::WriteSetupField(const QString& field) {
    SongChoices& choices = m_choices;
    QString error;
    if (choices.WriteField(SongFileLayout::SongSetup, field, &error))
        return true;
    choices.ReportNotWritten(error);
    // The console's own copy is the fallback when the record cannot be read back either. The false
    // returned below tells the caller to stop, since the song position and menus have already been
    // put right here.
    QString held = m_position.Song().Fields.SongSetupField;
    if (const std::optional<SongRecord> record = choices.ReadBack())
        held = record->Text(SongFileLayout::SongSetup);
    m_position.TakeSetupField(held, clsOptions::Instance().Misc.TransitionDefaultSong);
    RestoreTransitionCurrent();
    m_choices.ShowSongMenus();
    return false;
}

void TransitionPickers::mnuCurrentSongTransition_Click() {
    if (!m_position.Song().SongSelected)
        return;
    const clsOptions& options = clsOptions::Instance();
    QString field = m_position.Song().Fields.SongSetupField;
    // The record's text goes before the console's copy because the whole field is written back
    // below, and an outdated copy would overwrite what the record holds now.
    if (const std::optional<SongRecord> record = m_choices.ReadBack())
        field = record->Text(SongFileLayout::SongSetup);
    const QString own = CurrentSong::TransitionPart(field);
    // A song without a transition of its own starts from the default song transition; pressing
    // Done then gives it one of its own, even if nothing was changed in the editor.
    const std::optional<Transition> built =
        RunEditor(QStringLiteral("Transition for: ") + m_position.Song().CurrentSongTitle,
                  own.isEmpty() ? options.Misc.TransitionDefaultSong : Transition(own), false);
    if (!built)
        return;
    const QString written = SongSetupField::WithTransition(field, built->Text());
    if (!WriteSetupField(written))
        return;
    // Any "*" is gone: the song plays its own transition.
    m_position.TakeSetupField(written, options.Misc.TransitionDefaultSong);
    RestoreTransitionCurrent();
    m_choices.ShowSongMenus();
}

void TransitionPickers::mnuCurrentSongTransitionUseDefault_Click() {
    if (!m_position.Song().SongSelected)
        return;
    // The new state is the opposite of the song's flag, not the tick of the menu entry, so the
    // result does not depend on how the entry was reached.
    const bool ticked = !m_position.Song().UseDefaultTransition;
    QString field = m_position.Song().Fields.SongSetupField;
    if (const std::optional<SongRecord> record = m_choices.ReadBack())
        field = record->Text(SongFileLayout::SongSetup);
    const QString written = SongSetupField::WithUseDefaultTransition(field, ticked);
    if (!WriteSetupField(written))
        return;
    // Ticked, the field holds ";*" and the song plays the default song
    // transition; unticked, its own again when it keeps one.
    m_position.TakeSetupField(written, clsOptions::Instance().Misc.TransitionDefaultSong);
    // A song that keeps no transition stays unticked when unticked.
    m_position.SetUseDefaultTransition(ticked);
    RestoreTransitionCurrent();
    m_choices.ShowSongMenus();
}
