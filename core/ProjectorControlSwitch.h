#pragma once

// The live console's projector control switch: it closes the projector
// control window (storing its place) unless the console's flash-freeze mode
// needs the window open. The window's Close, Esc, Ctrl+R and close box all
// go through it. The console implements it and installs itself; without a
// console nothing needs the window kept open, and nothing happens.
class ProjectorControlSwitch {
public:
    virtual ~ProjectorControlSwitch();
    virtual void mnuProjectorControl_Click() = 0;

    // The installed switch, else the stand-in.
    static ProjectorControlSwitch& Instance();
    // nullptr puts the stand-in back.
    static void Install(ProjectorControlSwitch* projectorSwitch);
};
