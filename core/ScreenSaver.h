#pragma once

// Keeps the desktop's screen saver away while the program runs, through the
// desktop's inhibit service (org.freedesktop.ScreenSaver on the session bus).
// An inhibit only ever releases its own hold, so switching the screen saver
// "on" again means releasing ours. Without the service nothing happens.
class ScreenSaver {
public:
    // True when the service took our hold (or we hold one already).
    static bool Inhibit();
    static void Release();
    static bool Inhibited();
};
