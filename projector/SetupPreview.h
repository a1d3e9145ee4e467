#pragma once

#include <QtGlobal>

class clsProjector;
class clsOptions;
struct ProjectorLook;

// The live preview of a projector look being edited: the current screen is
// composed on the projector in that look, with no transition, and its text is
// drawn over the mini view. The look is a value built by the setups window;
// the saved settings are read but never written, so nothing has to be put
// back, also when a step fails.
class SetupPreview {
public:
    SetupPreview(clsProjector& engine, clsOptions& settings)
        : m_engine(engine), m_settings(settings) {}

    // Frame and FrameColor give the mini view's frame. False, with nothing
    // drawn, when the look names a background picture file that exists but
    // cannot be read.
    bool Refresh(const ProjectorLook& look, bool Frame, qint32 FrameColor);

private:
    clsProjector& m_engine;
    clsOptions& m_settings;
};
