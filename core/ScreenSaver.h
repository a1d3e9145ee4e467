#pragma once

// Keeps the desktop's screen saver away while the program runs, through the
// desktop's inhibit service (org.freedesktop.ScreenSaver on the session bus),
// else through the X server (its screen saver extension, or DPMS). An
// inhibit only ever releases its own hold, so switching the screen saver
// "on" again means releasing ours. Where neither can hold it, the error
// output says so.
class ScreenSaver {
public:
    // True when the service took our hold (or we hold one already).
    static bool Inhibit();
    static void Release();
    static bool Inhibited();
};
