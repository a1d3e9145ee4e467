#pragma once

#include <QtGlobal>

class QWidget;

// What the live console uses of the projector control window: it opens the
// window at a place beside the console, reads that place back as it closes
// it, and presses its Freeze and Unfreeze as the operator would (each press
// runs the whole command with its messages, the window loaded hidden first
// when it is not). The program hands the console the setups library's
// window; tests hand it another.
class ProjectorControlWindow {
public:
    class StandIn;

    virtual ~ProjectorControlWindow();

    // Loads the window, puts it at left, top (twips, the outer frame's
    // corner) and shows it modeless, owned by owner; false when there is none.
    virtual bool Open(QWidget* owner, qint32 left, qint32 top) = 0;
    // Gives the window's place (whole twips), then unloads it.
    virtual void Close(qint32& left, qint32& top) = 0;
    virtual void PressFreeze() = 0;
    virtual void PressUnfreeze() = 0;
};

// A window that is never there.
class ProjectorControlWindow::StandIn final : public ProjectorControlWindow {
public:
    bool Open(QWidget* owner, qint32 left, qint32 top) override;
    void Close(qint32& left, qint32& top) override;
    void PressFreeze() override;
    void PressUnfreeze() override;
};
