#pragma once

// Waits that keep the windows alive: pending events run while the time passes.
// The transitions, flash-freeze and the waits for other programs pace
// themselves through here, so tests can count the pauses instead of taking them.
// Once the program is to end (ProgramEnd), a wait returns at once, and so
// does one under way: the step that waits goes its way out.
class Pacer {
public:
    virtual ~Pacer() = default;
    // Lets events run until ms milliseconds have passed. With programHeld, only
    // the window system's own work runs (showing, exposing and painting
    // windows): keys and clicks stay queued, and no timer or socket of the
    // program fires until after the wait. A transition or a flash-freeze waits
    // that way, so nothing can enter the projector half way through an effect.
    virtual void Sleep(int ms, bool programHeld = false);
    // Lets the pending events run once, held as Sleep holds them.
    virtual void DoEvents(bool programHeld = false);
};
