#pragma once

#include "projector/ConsoleButtons.h"
#include "projector/ConsoleMiniView.h"
#include "projector/ConsoleReports.h"
#include "projector/ConsoleTicks.h"

// The live console as the projector output sees it, one role for each part:
// its ticks, the buttons the projector window presses, what
// the engine reports back and its mini view. The console implements every
// role and hands itself to the engine; until it exists, NullProjectorConsole
// stands in.
class ProjectorConsole : public ConsoleTicks,
                         public ConsoleButtons,
                         public ConsoleReports,
                         public ConsoleMiniView {};
