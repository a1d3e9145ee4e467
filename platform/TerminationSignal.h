#pragma once

#include <functional>

// A desktop that logs out asks its programs to end with SIGTERM, a terminal
// with SIGINT (Ctrl+C). The signal's own action would end the program
// wherever it stands: in the middle of a save, whose temporary file stays
// beside the file it was to replace, and with the program folder's lock left
// behind. Watched, the signal notes that the program is to end (ProgramEnd:
// the waits return and the questions close) and becomes a call on the event
// loop, and the program ends as its own Exit ends it once what it is doing
// has returned. A second signal of the same kind ends it at once, as the
// signal always did, for a program that cannot end by itself; and so does
// the first one when the program has not ended GraceSeconds after it (an
// event loop held by a read that does not return, or an end that hangs):
// the signal always ends the program.
class TerminationSignal {
public:
    static constexpr unsigned GraceSeconds = 10;

    // Catches the two signals from here on, before there is an event loop
    // to hear of them (the first line of the program): one that comes
    // meanwhile is noted and waits for Watch. False, with the error output
    // saying why, when they cannot be caught: the program then ends on them
    // as before.
    static bool Install();
    // Calls onTerm from the event loop after either signal, also for one
    // that came between Install and now; installs first where Install was
    // not called.
    static bool Watch(std::function<void()> onTerm);
    // The signals end the program at once again; a grace period running
    // since one came is called off (the program is ending by itself).
    static void Stop();
};
