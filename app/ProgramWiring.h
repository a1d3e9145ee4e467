#pragma once

#include "app/ProgramWindows.h"
#include "core/ConsoleRelays.h"

class ConsoleEngineLink;

// Where the program's windows are joined to the console above them: it
// holds the relays the windows below the console are built with, and
// attaches each console the program builds to them until that console goes.
// It also keeps the main windows the program builds, for start-up and the
// navigation window. It lives as long as the windows built with it.
class ProgramWiring {
public:
    ProgramWiring() = default;
    ProgramWiring(const ProgramWiring&) = delete;
    ProgramWiring& operator=(const ProgramWiring&) = delete;

    ConsoleRelays& Console() { return m_console; }
    // The navigation window, the queue list editor and the console, as the
    // program's factories made them.
    ProgramWindows& Windows() { return m_windows; }
    // The relays forward to the console's link from now on, and let go of it
    // as it goes.
    void AttachConsole(ConsoleEngineLink& link);

private:
    ConsoleRelays m_console;
    ProgramWindows m_windows;
};
