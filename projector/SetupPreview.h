#pragma once

#include <QtGlobal>

class clsProjector;
struct ProjectorLook;

// The live preview of a projector look being edited: the current screen is
// composed on the projector in that look, with no transition, and its text is
// drawn over the mini view. The look is a value built by the setups window
// and handed to the drawing; the saved settings are never written, so
// nothing has to be put back, also when a step fails.
class SetupPreview {
public:
    explicit SetupPreview(clsProjector& engine) : m_engine(engine) {}

    // Frame and FrameColor give the mini view's frame. False, with nothing
    // drawn, when the look names a background picture file that exists but
    // cannot be read.
    bool Refresh(const ProjectorLook& look, bool Frame, qint32 FrameColor);

private:
    clsProjector& m_engine;
};
