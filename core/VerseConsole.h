#pragma once

#include <QString>

// What projecting from the verse window does to the live console, which sits
// above it: the macro event, the current song forgotten before a passage,
// the console's label of what shows, the transition of the current song
// (spontaneous text enters with it), the screen buttons for a new text, the
// part boxes' colours and the RS-232 flash-freeze tick; and its hot keys,
// which the keypad in the window reaches. The verse and
// message windows are handed it when they are built.
class VerseConsole {
public:
    virtual ~VerseConsole() = default;
    // Appends the event while a macro is being recorded; else nothing.
    virtual void MacroRecord(const QString& event, const QString& fileName) = 0;
    virtual void ClearCurrentSong() = 0;
    virtual void SetDisplayedText(const QString& text) = 0;
    // The transition string in force for the current song.
    virtual QString CurrentSongTransition() const = 0;
    // A new text went up: "<" off; ">" off in its own caption and colour
    // when the text has one screen (LastPiece), else on and blinking;
    // "Clear words" on.
    virtual void NewTextShown(bool LastPiece) = 0;
    virtual void ResetTextBoxColors() = 0;
    virtual bool RS232FreezeTicked() const = 0;
    // The console's key handling, for the keypad keys the window passes on;
    // KeyCode may come back changed (0: taken).
    virtual void Form_KeyDown(int& KeyCode, int Shift) = 0;
    virtual bool ConsoleVisible() const = 0;
};
