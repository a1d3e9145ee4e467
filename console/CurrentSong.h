#pragma once

#include "settings/Transition.h"

#include <QString>
#include <QStringList>

class SongRecord;

// What the console takes from the song record it loads, and the readers of
// the song's own choices: the fields the song information lines are drawn
// from, the record ID, the play order, the projector setup and transition
// (song field 36, "setup[;transition]" or "setup;*transition") and the part
// the song information is shown on (field 18).
class CurrentSong {
public:
    QString SongName, Author, Date, Publisher, SongNumber, SongKey, UniqueRecordId;
    QString PlayOrderField, UseDefaultSetup, SongSetupField, ShowInfoOn, Notes;

    // Every field as text; an empty field reads as "". The fields that are
    // only shown (title, author, copyright, publisher, number, key) are cut
    // as a projector line is, so no caption, list or page ever lays out more
    // of them than can be seen; nothing the console keeps goes back to the
    // song file.
    static CurrentSong From(const SongRecord& song);

    // The setup part of field 36: the text before the first ";", or all of it.
    static QString SetupFilePart(const QString& field);
    // The transition part: the text after the first ";" without a leading
    // "*"; "" without a ";".
    static QString TransitionPart(const QString& field);
    // The song keeps a transition of its own but plays the default one.
    static bool KeepsTransitionOnly(const QString& field) {
        return field.contains(QLatin1Char('*'));
    }
    // "Transition = Exit:type-direction Entrance:type-direction" for a
    // transition string.
    static QString TransitionCaption(const Transition& transition);

    // The setup file the song is shown in: its own (a bare file name stands
    // for one in the program's data folder) when it has one, does not use the
    // default setup ("Yes" in field 37) and the default does not override the
    // songs; "" for the current setup.
    QString OwnSetupFile(bool defaultOverridesSongs) const;
    // Whether the song is shown in the default setup ("Yes" in field 37, in
    // any case); the console's "Use default setup" tick shows it.
    bool UsesDefaultSetup() const;

    // The show-info entries in menu order: "1st shown, once only", Verse 1
    // to 12, Chorus 1 to 5, Bridge 1 to 5, "All", "None".
    static QStringList ShowInfoEntryNames();
    // The entry a field 18 value ticks (letter case ignored; "" means "First");
    // -1 for a value that names none.
    static int ShowInfoEntry(const QString& value);
    // Whether the song information goes up with the part of that label:
    // "" or "First" until it has been shown once, "All", or the label itself.
    static bool ShowInfoFor(const QString& showInfoOn, const QString& label, bool alreadyShown);

    // The song list's number for a song number field (hymnal[:ccli]): the
    // text before a ":" that does not start the field, "" when one does.
    static QString ListNumber(const QString& songNumberField);
    // The console's caption text for a song: the number up to its ":", a
    // blank and the title.
    static QString SelectedSongText(const QString& songNumberField, const QString& title);
};
