#pragma once

#include <functional>

// What ends the program when its X display goes (the X server ends, or the
// connection to it breaks). Qt's X platform then calls exit() from inside the
// event processing, and so does Xlib after an I/O error: exit() runs the
// program's static destructors while its windows and the objects they use are
// still alive, which crashed in the middle of a shut-down. Watched, the first
// report of the broken connection arranges that the exit that follows runs
// the program's normal shut-down first (its settings and saves, as on a
// normal exit), where nothing has begun it yet and it can run on the main
// thread, and then ends the process without running any destructor.
class DisplayLoss {
public:
    // shutDown is the program's normal shut-down; begun says whether one has
    // begun already (then nothing more is saved). Installed once; a second
    // call only replaces the two.
    static void Watch(std::function<void()> shutDown, std::function<bool()> begun);
    // Whether a message of Qt's says that the display connection broke.
    static bool IsConnectionBroken(const char* message);
};
