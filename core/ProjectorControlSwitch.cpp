#include "core/ProjectorControlSwitch.h"

ProjectorControlSwitch::~ProjectorControlSwitch() = default;

void ProjectorControlSwitch::StandIn::mnuProjectorControl_Click() {}
