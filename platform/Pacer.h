#pragma once

// Waits that keep the windows alive: pending events run while the time passes.
// The transitions, flash-freeze and the waits for other programs pace
// themselves through here, so tests can count the pauses instead of taking them.
class Pacer {
public:
    virtual ~Pacer() = default;
    // Lets events run until ms milliseconds have passed. With userInputWaits,
    // keys and clicks stay queued until after the wait.
    virtual void Sleep(int ms, bool userInputWaits = false);
    // Lets the pending events run once.
    virtual void DoEvents(bool userInputWaits = false);
};
