#pragma once

#include <QString>

class Launcher;

// Whether the desktop has a browser that opens a window of its own. xdg-open
// hands a page to whatever is set up, and a browser that runs in a terminal
// (lynx as Debian's www-browser) then shows it nowhere the user looks, while
// the opener still looks like it worked: what it would pick is read here
// instead of trusting its exit.
class DesktopBrowser {
public:
    // The desktop's handler for web pages is an application entry that is not
    // run in a terminal, or Debian's x-www-browser (which only graphical
    // browsers provide) is there for xdg-open to fall back on.
    static bool HasWindow(Launcher& launcher);
    // Whether the desktop entry of that file name (as xdg-mime names it) is
    // found and starts a program without a terminal.
    static bool EntryHasWindow(const QString& desktopFileName);
};
