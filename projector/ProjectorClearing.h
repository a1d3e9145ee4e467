#pragma once

class clsProjector;
class clsOptions;
class PreviewBox;

// Taking things off the projector and holding it still, for the engine:
// clearing to black, clearing the words off the background of the current
// look, bringing the console's state back after a freeze, and the
// flash-freeze of RS-232 mode. The engine's members of those names run
// these; a clear acts on the projector window also while it is frozen.
class ProjectorClearing {
public:
    ProjectorClearing(clsProjector& engine, clsOptions& settings)
        : m_engine(engine), m_settings(settings) {}

    void Clear(bool SkipTransition);
    void ClearWords();
    void Unfreeze();
    void FlashFreeze();

private:
    void SizeBufferToWindow();

    clsProjector& m_engine;
    clsOptions& m_settings;
};
