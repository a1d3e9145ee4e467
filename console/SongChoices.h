#pragma once

#include "songs/SongRecord.h"

#include <QString>
#include <optional>

class LiveConsole;

// The live console's choices for its current song, kept in the song record:
// the song's projector setup file and whether it plays with the default
// setup (fields 36 and 37), and the part its title, author and copyright
// lines go with (field 18). Each is written at once; a record that cannot be
// written leaves the console holding what the record holds.
class SongChoices {
public:
    explicit SongChoices(LiveConsole& console) : m_console(console) {}

    // "Projector setup file =": a setup file chosen for the song, which is
    // then loaded again with it (nothing is projected). Silent when the
    // record cannot be written.
    void mnuSongsSetupFile_Click();
    // "Use default setup": the tick inverted into field 37, the song loaded
    // again with the setup it now takes.
    void mnuUseDefaultSetup_Click();
    // One of the 25 show-info entries, in menu order (CurrentSong's
    // ShowInfoEntryNames): only it ticked, its value stored.
    void ShowInfoEntry_Click(int entry);
    void UncheckShowInfoMenus();
    // Field 18 and the console's copy; false when the record could not be
    // written (reported).
    bool StoreShowInfoOn(const QString& value);

    // Writes one field of the current song's record and reads the record
    // back; nothing when it could not (the error text in *error).
    std::optional<SongRecord> WriteField(int field, const QString& value, QString* error);
    // The record as the song file holds it now, read without a word.
    std::optional<SongRecord> ReadBack();
    // One message for a record that could not be written.
    void ReportNotWritten(const QString& error);

private:
    // The song is taken again from its record: its setup, transition,
    // play order (from the start) and menus.
    void Reload(const SongRecord& record);

    LiveConsole& m_console;
};
