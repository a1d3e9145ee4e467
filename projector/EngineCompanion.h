#pragma once

// Something a library above the engine keeps beside one engine (the live
// output): the engine owns it, so it lives exactly as long as that engine and
// goes first when the engine does.
class EngineCompanion {
public:
    virtual ~EngineCompanion() = default;
};
