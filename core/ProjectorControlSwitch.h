#pragma once

// The live console's projector control switch: it closes the projector
// control window (storing its place) unless the console's flash-freeze mode
// needs the window open. The window's Close, Esc, Ctrl+R and close box all
// go through it. The console implements it; the window is handed a relay
// that reaches the console while there is one.
class ProjectorControlSwitch {
public:
    class StandIn;

    virtual ~ProjectorControlSwitch();
    virtual void mnuProjectorControl_Click() = 0;
};

// Without a console nothing needs the window kept open, and nothing happens.
class ProjectorControlSwitch::StandIn final : public ProjectorControlSwitch {
public:
    void mnuProjectorControl_Click() override;
};
