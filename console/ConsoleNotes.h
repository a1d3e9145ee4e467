#pragma once

#include <QString>
#include <functional>

class ConsoleData;
class ConsoleView;
class OperatorNotesLink;
class SongPosition;

// The live console's side of the operator notes window: "&Operator notes"
// shows and hides it for the console, the console's opening brings it back
// when it was open, Done hides it; the notes follow the current song, and
// what is typed in them is written into the current song's record through
// the console's own connection to the song file.
class ConsoleNotes {
public:
    // The notes follow the song of position and are written through data;
    // notes is the notes window.
    ConsoleNotes(ConsoleView& view, SongPosition& position, ConsoleData& data,
                 OperatorNotesLink& notes)
        : m_view(view), m_position(position), m_data(data), m_notes(notes) {}

    // The name the notes window knows the console by.
    static QString FormName() { return QStringLiteral("frmDisplayManager"); }

    // The tick of "&Operator notes": the notes window is shown for the
    // console.
    bool Ticked = false;
    // Shows Ticked in the menu.
    std::function<void(bool)> ShowTick;

    // "&Operator notes": hides the notes, or shows them where the operator
    // left them with the current song's notes; either way the choice is kept
    // in the settings for the next opening.
    void mnuOperatorNotes_Click();
    // The console's opening: the entry starts unticked and the notes come
    // back when they were open at the last Done or shut-down.
    void ShowAtOpening();
    // The console's Done: the notes go with it (the setting stays, so the
    // next opening brings them back).
    void HideAtDone();
    // The notes window shows the current song's notes, or none: "Notes" when
    // no song is loaded. A notes window that shows another window's notes is
    // left to that window.
    void ShowSongNotes();

    // What the notes window asks of the console.
    // Writes the notes of the current song; with no song nothing is written.
    // False when the song file could not be written or no longer holds the
    // song.
    bool WriteOperatorNotes(const QString& text);
    // The notes window's close box.
    void NotesClosed();

private:
    void Tick(bool ticked);

    ConsoleView& m_view;
    SongPosition& m_position;
    ConsoleData& m_data;
    OperatorNotesLink& m_notes;
};
