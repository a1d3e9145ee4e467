#pragma once

// Holds the X server's own screen saver and display power saving off, for
// desktops without the screen saver service on the session bus: the
// XScreenSaver extension's suspend, which the server drops by itself if the
// program dies, and else DPMS switched off and on again.
class X11ScreenSaver {
public:
    // True when one of them holds (or already held). False without an X
    // display or with neither extension.
    static bool Suspend();
    // Lets the screen saver run again: the suspend ended, DPMS switched on
    // again if it was on before.
    static void Resume();
};
