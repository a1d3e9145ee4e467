#pragma once

#include <QString>

class Launcher;

// Whether the desktop has a browser that opens a window of its own. xdg-open
// hands a page to whatever is set up, and a browser that runs in a terminal
// (lynx as Debian's www-browser) then shows it nowhere the user looks, while
// the opener still looks like it worked: what it would pick is read here
// instead of trusting its exit.
//
// Asking takes xdg-mime over a second and a half, so the answer is kept for
// the run: the first asking starts it on a thread of its own (the program
// starts it early, so the first help is quick too), and HasWindow waits for
// that answer where it is not there yet.
class DesktopBrowser {
public:
    // The desktop's handler for web pages is an application entry that is not
    // run in a terminal, or Debian's x-www-browser (which only graphical
    // browsers provide) is there for xdg-open to fall back on. Asked once a
    // run; while it waits for the answer the windows repaint, and keys,
    // clicks and the program's timers wait (Pacer).
    static bool HasWindow(Launcher& launcher);
    // Starts the asking in the background unless it has begun with that
    // launcher; the launcher must stay until the answer is there.
    static void AskInBackground(Launcher& launcher);
    // The next HasWindow asks again (a test's launcher answers otherwise
    // now). Only once the last asking is over.
    static void Forget();
    // The asking itself, now, in the calling thread.
    static bool Ask(Launcher& launcher);
    // Whether the desktop entry of that file name (as xdg-mime names it) is
    // found and starts a program without a terminal.
    static bool EntryHasWindow(const QString& desktopFileName);
};
