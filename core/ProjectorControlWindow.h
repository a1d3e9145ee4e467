#pragma once

#include <QtGlobal>

class QWidget;

// What the live console uses of the projector control window: it opens the
// window at a place beside the console, reads that place back as it closes
// it, and presses its Freeze and Unfreeze as the operator would (each press
// runs the whole command with its messages, the window loaded hidden first
// when it is not). The setups library installs the program's window when it
// registers its windows; tests install another.
class ProjectorControlWindow {
public:
    virtual ~ProjectorControlWindow();

    // Loads the window, puts it at left, top (twips, the outer frame's
    // corner) and shows it modeless, owned by owner; false when there is none.
    virtual bool Open(QWidget* owner, qint32 left, qint32 top) = 0;
    // Gives the window's place (whole twips), then unloads it.
    virtual void Close(qint32& left, qint32& top) = 0;
    virtual void PressFreeze() = 0;
    virtual void PressUnfreeze() = 0;

    // The installed window, else one that is never there.
    static ProjectorControlWindow& Instance();
    // nullptr takes it away again.
    static void Install(ProjectorControlWindow* window);
};
