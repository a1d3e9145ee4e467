#pragma once

class clsProjector;
class clsOptions;
class ProjectorSerialControl;

// The drawing that takes things off the projector and holds it still, for
// the engine: clearing to black, clearing the words off the background of the
// current look, putting back the console's picture after a freeze, and the
// flash-freeze of RS-232 mode. It draws into the engine's scene through the
// engine's public members; the engine's members of those names run it and
// keep their own state. A clear acts on the projector also while it is
// frozen.
class ProjectorClearing {
public:
    ProjectorClearing(clsProjector& engine, clsOptions& settings)
        : m_engine(engine), m_settings(settings) {}

    void Clear(bool SkipTransition);
    void ClearWords();
    // After a freeze: the current screen, the logo, the slide or the
    // picture the console now shows.
    void PutBackAfterFreeze();
    void FlashFreeze(ProjectorSerialControl* serial);

private:
    clsProjector& m_engine;
    clsOptions& m_settings;
};
