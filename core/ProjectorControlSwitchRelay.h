#pragma once

#include "core/LinkRelay.h"
#include "core/ProjectorControlSwitch.h"

// The projector control window's way to the console's switch: the console
// attaches its switch while it lives; without one nothing happens.
class ProjectorControlSwitchRelay : public ProjectorControlSwitch,
                                    public LinkRelay<ProjectorControlSwitch> {
public:
    void mnuProjectorControl_Click() override;
};
