#pragma once

#include "projector/ProjectorSerialControl.h"

class clsProjector;

// The engine's flash-freeze presses the projector control window's Unfreeze
// and Freeze: each runs the whole command with its messages, the window
// loaded (hidden) first when it is not.
class ProjectorControlPresser : public ProjectorSerialControl {
public:
    void PressUnfreeze() override;
    void PressFreeze() override;

    // Registers the presser with the engine for the life of the program.
    static void Connect(clsProjector& engine);
};
