#pragma once

// Something kept beside one engine (its link to the settings, the live
// output): the engine owns it, so it lives exactly as long as that engine and
// goes first when the engine does.
class EngineCompanion {
public:
    virtual ~EngineCompanion() = default;
};
