#pragma once

// The live console's menu ticks and toggles that set the projector's modes.
class ConsoleTicks {
public:
    virtual ~ConsoleTicks();
    // RS-232 flash-freeze mode.
    virtual bool RS232FreezeTicked() const = 0;
    virtual bool DisableTransitionsTicked() const = 0;
    // Slideshow mode: the projector window's keypad and mouse drive the console.
    virtual bool SlideshowModeTicked() const = 0;
    // A macro plays, on the primary monitor.
    virtual bool PlayMacroTicked() const = 0;
    virtual bool PlayInPrimaryTicked() const = 0;
    // The projector window toggle reads "On": the window is shown on its
    // monitor only then.
    virtual bool ProjectorWindowToggledOn() const = 0;
};
