#pragma once

#include <QString>
#include <vector>

// The top-level windows of every program on the X server named by $DISPLAY,
// topmost first. Without an X server the list is empty.
class X11WindowList {
public:
    struct Window {
        quint32 id = 0;
        QString title;
        bool visible = false;
        bool minimised = false;
    };

    static std::vector<Window> TopLevelWindows();
    // Restores the window when minimised, raises it and asks the window
    // manager (when there is one) to activate it. False without an X server.
    static bool Activate(quint32 id);
};
