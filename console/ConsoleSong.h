#pragma once

#include "console/CurrentSong.h"
#include "console/PlayOrder.h"
#include "console/SongParts.h"
#include "projector/SongInfoLook.h"
#include "settings/Transition.h"

#include <QString>

class SongRecord;

// The console's current song: its fields, parts and play order, the
// position in the play order, and the transition and captions of its
// "Current song" menu. The window shows what this holds; tests drive it
// without a window. The console's own current song lives in SongPosition,
// which hands it out to be read and makes every change itself.
class ConsoleSong {
public:
    CurrentSong Fields;
    SongParts Parts;
    PlayOrder Order;

    bool SongSelected = false;
    // The operator notes were read cut (SongRecord::CutForShowing): the
    // console does not write them back.
    bool NotesCut = false;
    // Loaded, and none of its screens drawn yet.
    bool SongChanged = false;
    // The song information lines were drawn for this song.
    bool SongInfoShown = false;
    QString CurrentSongTitle;
    qint64 CurrentRecordID = -1;
    // Play-order position of the part on the projector: 0 before the first,
    // Order.Count() + 1 after the last.
    int NextTextIndex = 0;
    // Label of the part on the projector.
    QString DisplayedText;

    // The transition in force, and the song's own while it plays it.
    Transition CurrentSongTransition;
    QString SongOwnTransition;
    // The "Transition =" entry's caption, and whether "Use default
    // transition" is ticked.
    QString TransitionCaption = QStringLiteral("Transition =");
    bool UseDefaultTransition = true;
    // The "Projector setup file =" entry's caption.
    QString SetupCaption;

    // Forgets the song; the default song transition comes back in force.
    void Clear(const Transition& defaultSong);
    // Takes a song record as the current song and builds its play order at
    // position 0.
    void Load(const SongRecord& song, const Transition& defaultSong);
    // The transition in force, the song's own, the "Transition =" caption,
    // the "Use default transition" tick and the setup caption, as the song's
    // setup field (field 36) gives them.
    void TakeSetupField(const QString& field, const Transition& defaultSong);
    // Puts the position after the last step.
    void GoToPlayOrderEnd();
    // The fields the song information lines are built from, as the
    // projector engine takes them with a text of the song.
    SongInfoFields InfoFields() const {
        return {Fields.SongName, Fields.SongNumber, Fields.SongKey,
                Fields.Author,   Fields.Date,       Fields.Publisher};
    }
    // Whether the song information goes up with the part of that label.
    bool ShowInfoFor(const QString& label) const {
        return CurrentSong::ShowInfoFor(Fields.ShowInfoOn, label, SongInfoShown);
    }
};
