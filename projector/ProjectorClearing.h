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

    // Whether a transition now runs step by step (it is put on at once in
    // RS-232 flash-freeze mode, while the setups window is open and with
    // transitions switched off).
    static bool TransitionsRunStepwise(const clsProjector& engine);

private:
    // Lays a copy of the window's picture over it, so that a fly-out can
    // take the old picture away from a window drawn underneath.
    void CoverWindowWithItsPicture();
    void SizeBufferToWindow();

    clsProjector& m_engine;
    clsOptions& m_settings;
};
