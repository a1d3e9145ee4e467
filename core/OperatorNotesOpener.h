#pragma once

#include <QString>

// What the operator notes window asks of the window that opened it (the song
// editor, the queue list editor, the live console, the format window), which
// it finds by the name kept as its CallingForm. Each opener keeps its notes
// its own way: the song editor stores them with its song, the console and the
// queue list editor write them into the song file at once, the format window
// not at all.
class OperatorNotesOpener {
public:
    virtual ~OperatorNotesOpener() = default;
    // After each key released in the notes box: the notes as they stand now
    // (CR LF line ends). False when they could not be written; the song file
    // then keeps the notes it held.
    virtual bool WriteOperatorNotes(const QString& text) = 0;
    // The notes window's close box hid it: the opener's "Operator notes"
    // entry goes unticked.
    virtual void OperatorNotesClosed() = 0;
};
