#pragma once

#include "core/ProjectorSetupsOpening.h"

// The program's projector setups window as the console opens it: loaded
// from the window registry, its controls in their design state and set for
// the mode, then shown modeless, owned by the console, with the setup file
// to read back.
class SetupsWindowOpening : public ProjectorSetupsOpening {
public:
    bool Load(ProjectorSetupsMode mode) override;
    void Show(const QString& reloadFile, QWidget* owner) override;
    void Unload() override;
};
