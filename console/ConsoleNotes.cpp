#include "console/ConsoleNotes.h"

#include "console/ConsoleData.h"
#include "console/ConsoleView.h"
#include "console/SongPosition.h"
#include "core/OperatorNotesLink.h"
#include "platform/DbError.h"
#include "settings/clsOptions.h"
#include "songs/SongFileHelpers.h"

void ConsoleNotes::Tick(bool ticked) {
    Ticked = ticked;
    if (ShowTick)
        ShowTick(ticked);
}

void ConsoleNotes::ShowSongNotes() {
    OperatorNotesLink& notes = m_notes;
    if (notes.IsShown() && notes.CallingForm() != FormName())
        return;
    const ConsoleSong& song = m_position.Song();
    notes.SetCaption(song.SongSelected ? QStringLiteral("Notes for: ") + song.Fields.SongName
                                       : QStringLiteral("Notes"));
    notes.SetText(song.SongSelected ? song.Fields.Notes : QString());
}

void ConsoleNotes::mnuOperatorNotes_Click() {
    clsOptions& options = clsOptions::Instance();
    OperatorNotesLink& notes = m_notes;
    if (Ticked) {
        Tick(false);
        notes.Hide();
        options.Misc.OperatorNotesVisible = false;
    } else {
        Tick(true);
        notes.SetCallingForm(FormName());
        ShowSongNotes();
        // Where the operator left it: the window takes the kept state and
        // normal place as it shows.
        notes.Show();
        m_view.ActivateConsole();
        options.Misc.OperatorNotesVisible = true;
    }
    options.SaveMisc();
}

void ConsoleNotes::ShowAtOpening() {
    Tick(false);
    if (clsOptions::Instance().Misc.OperatorNotesVisible)
        mnuOperatorNotes_Click();
}

void ConsoleNotes::HideAtDone() {
    if (!Ticked)
        return;
    Tick(false);
    m_notes.Hide();
}

bool ConsoleNotes::WriteOperatorNotes(const QString& text) {
    if (!m_position.Song().SongSelected)
        return true;
    // Notes the console read cut would be stored cut: the song file keeps
    // them whole.
    if (m_position.Song().NotesCut)
        return false;
    bool written = false;
    try {
        // A seek by record ID needs no title order, which a long song file
        // would take a while to read at every key.
        m_data.Restore(CurrentSongFileName(), DbTable::StoredOrder);
        written = SongFile::WriteNotes(
            m_data.Songs(), qint64(RecordIdValue(m_position.Song().Fields.UniqueRecordId)), text);
    } catch (const DbError&) {
        written = false;
    }
    m_data.Release();
    // The song keeps what the file now holds, so a song opened again, or
    // shown again in the notes, has them.
    if (written)
        m_position.SetNotes(text);
    return written;
}

void ConsoleNotes::NotesClosed() {
    Tick(false);
    clsOptions& options = clsOptions::Instance();
    options.Misc.OperatorNotesVisible = false;
    options.SaveMisc();
}
