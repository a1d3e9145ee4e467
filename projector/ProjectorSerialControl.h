#pragma once

// The projector control window's two serial buttons that a flash-freeze
// presses: each sends its code to the projector over the serial line, and
// reports a missing code or a port that will not open itself. The projector
// control window implements it and registers it with the engine; until then
// a flash-freeze shows and hides the window without sending anything.
class ProjectorSerialControl {
public:
    virtual ~ProjectorSerialControl();
    virtual void PressUnfreeze() = 0;
    virtual void PressFreeze() = 0;
};
