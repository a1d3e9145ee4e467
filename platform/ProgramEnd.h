#pragma once

#include <functional>

class QObject;

// The program's end once something asked for it (SIGTERM or SIGINT, the
// operator's Exit) while a step of the program may still be under way: the
// waits stop waiting, every modal box closes as its Cancel or No would and no
// new question is asked, so that each step returns to the program's
// outermost level, where the end itself runs. An end run inside a wait would
// free what the wait still uses once it returns.
class ProgramEnd {
public:
    // Whether the end was asked for. Safe in a signal handler.
    static bool Requested();
    // From a signal handler: notes the request only; the rest follows on
    // the event loop through Request.
    static void NoteFromSignal();
    // Asks for the end: notes it, closes every modal dialog as Cancel does,
    // and ends every event loop that runs (a modal window's, a wait's, the
    // program's own), each once the steps inside it return; a loop begun
    // later returns at once.
    static void Request();
    // The end has run: a later start in the same process (the tests start
    // the program many times) begins with none asked.
    static void Clear();
};
