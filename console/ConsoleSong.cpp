/*
 * Holds the state of the current song and moves it between cleared, loaded and finished. Load
 * clears first, then fills the fields, the setup and transition, the parts and last the play
 * order, which is built from the labels of the parts.
 */
#include "console/ConsoleSong.h"

#include "core/PathsAndLines.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongRecord.h"

void ConsoleSong::Clear(const Transition& defaultSong) {
    Parts.Clear();
    Order.Clear();
    // Fields, SongInfoShown, DisplayedText and SetupCaption stay as they are, and Load replaces
    // them. After a Clear alone, SongSelected tells whether Fields still counts.
    SongSelected = SongChanged = NotesCut = false;
    CurrentSongTitle.clear();
    CurrentRecordID = -1;
    NextTextIndex = 0;
    CurrentSongTransition = defaultSong;
    SongOwnTransition.clear();
    TransitionCaption = QStringLiteral("Transition =");
    UseDefaultTransition = true;
}

void ConsoleSong::Load(const SongRecord& song, const Transition& defaultSong) {
    Clear(defaultSong);
    Fields = CurrentSong::From(song);

    TakeSetupField(Fields.SongSetupField, defaultSong);

    Parts.Load(song);
    NotesCut = song.Cut(SongFileLayout::OperatorNotes);
    SongSelected = SongChanged = true;
    SongInfoShown = false;
    CurrentSongTitle = Fields.SongName;
    CurrentRecordID = qint64(RecordIdValue(Fields.UniqueRecordId));
    Order.Build(Fields.PlayOrderField, Parts.Labels(SongParts::Row::Verses),
                Parts.Labels(SongParts::Row::Refrains));
    NextTextIndex = 0;
    DisplayedText.clear();
}

void ConsoleSong::TakeSetupField(const QString& field, const Transition& defaultSong) {
    // Load passes this very member as field, which makes this a harmless self-assignment.
    Fields.SongSetupField = field;
    const QString own = CurrentSong::TransitionPart(field);
    // A transition that is only kept is shown in the caption while the default one plays; with
    // none at all the caption says Default.
    if (!own.isEmpty() && !CurrentSong::KeepsTransitionOnly(field)) {
        CurrentSongTransition = Transition(own);
        SongOwnTransition = own;
        TransitionCaption = CurrentSong::TransitionCaption(Transition(own));
        UseDefaultTransition = false;
    } else {
        CurrentSongTransition = defaultSong;
        SongOwnTransition.clear();
        TransitionCaption = own.isEmpty() ? QStringLiteral("Transition = Default")
                                          : CurrentSong::TransitionCaption(Transition(own));
        UseDefaultTransition = true;
    }
    const QString setup = CurrentSong::SetupFilePart(field);
    SetupCaption =
        QStringLiteral("Projector &setup file = ") +
        (setup.isEmpty() ? QStringLiteral("Default") : FileNameOfPath(StripExtension(setup)));
}

void ConsoleSong::GoToPlayOrderEnd() {
    // With 5 steps the position becomes 6.
    NextTextIndex = Order.Count() + 1;
    DisplayedText = Order.Label(NextTextIndex);
}
