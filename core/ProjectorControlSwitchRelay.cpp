#include "core/ProjectorControlSwitchRelay.h"

void ProjectorControlSwitchRelay::mnuProjectorControl_Click() {
    Target().mnuProjectorControl_Click();
}
