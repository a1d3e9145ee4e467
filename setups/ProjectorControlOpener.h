#pragma once

#include "core/ProjectorControlWindow.h"
#include "setups/ProjectorControlPresser.h"

// The program's projector control window as the console reaches it: loaded
// from the window registry and placed (twips) beside the console, its place
// read back as it is unloaded, and its Freeze and Unfreeze pressed with their
// whole commands.
class ProjectorControlOpener : public ProjectorControlWindow {
public:
    bool Open(QWidget* owner, qint32 left, qint32 top) override;
    void Close(qint32& left, qint32& top) override;
    void PressFreeze() override;
    void PressUnfreeze() override;

private:
    ProjectorControlPresser m_presser;
};
