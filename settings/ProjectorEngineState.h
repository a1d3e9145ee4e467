#pragma once

// What the settings read of the projector engine to work out the automatic
// font size. The projector subsystem implements it and registers it with
// clsOptions::SetProjectorEngine; until then the engine counts as not set up.
class ProjectorEngineState {
public:
    virtual ~ProjectorEngineState();
    // True once the engine has set the projector window up on its monitor.
    virtual bool InitializedSuccessfuly() const = 0;
    // The 1-based monitor the engine uses; 1 is the primary monitor.
    virtual int ProjectorMonitorNumber() const = 0;
    // Width in pixels of that monitor; read only when the engine is set up
    // on a monitor other than 1.
    virtual int ProjectorMonitorWidth() const = 0;
    // Width in pixels of the primary screen; the system's by default.
    virtual int PrimaryScreenWidth() const;
    static int PrimaryScreenWidthOfSystem();
};
