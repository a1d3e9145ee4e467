#pragma once

#include <functional>

// A desktop that logs out asks its programs to end with SIGTERM. The signal's
// own action would end the program wherever it stands: in the middle of a
// save, whose temporary file stays beside the file it was to replace, and
// with the program folder's lock left behind. Watched, the signal becomes a
// call on the event loop, and the program ends as its own Exit ends it once
// what it is doing has finished. A second SIGTERM ends it at once, as the
// signal always did, for a program that cannot end by itself; and so does
// the first one when the program has not ended GraceSeconds after it (an
// event loop held by a read that does not return, or an end that hangs):
// SIGTERM always ends the program.
class TerminationSignal {
public:
    static constexpr unsigned GraceSeconds = 10;

    // Calls onTerm from the event loop after SIGTERM. False, with the error
    // output saying why, when the signal cannot be watched: the program then
    // ends on it as before.
    static bool Watch(std::function<void()> onTerm);
    // SIGTERM ends the program at once again; a grace period running since
    // a SIGTERM is called off (the program is ending by itself).
    static void Stop();
};
