#pragma once

class clsProjector;

// Which projector engine the console drives: the program's one, or one a
// test or a benchmark hands it on monitors of its own. The engine can change
// while the console lives, so a step asks for it each time it needs it.
class EngineSource {
public:
    virtual ~EngineSource() = default;
    virtual clsProjector& Engine() const = 0;
};
