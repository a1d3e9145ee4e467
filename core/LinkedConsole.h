#pragma once

#include "core/ConsoleLink.h"
#include "core/MacroPlayState.h"
#include "core/MediaConsoleLink.h"
#include "core/QueConsoleLink.h"
#include "core/VerseConsole.h"
#include "core/VersePanelConsole.h"

// The live console as the windows below it reach it: every link they use of
// it, and whether it plays a macro, in one. The console implements it; the
// program's ConsoleRelays forward to it while the console lives.
class LinkedConsole : public QueConsoleLink,
                      public VersePanelConsole,
                      public ConsoleLink,
                      public VerseConsole,
                      public MediaConsoleLink,
                      public MacroPlayState {
public:
    // The verse and media windows reach the same hot keys and window.
    using MediaConsoleLink::ConsoleVisible;
    using MediaConsoleLink::Form_KeyDown;
};
