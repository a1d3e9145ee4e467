#include "core/ProjectorSetupsOpening.h"

ProjectorSetupsOpening::~ProjectorSetupsOpening() = default;

bool ProjectorSetupsOpening::StandIn::Load(ProjectorSetupsMode) {
    return false;
}

void ProjectorSetupsOpening::StandIn::Show(const QString&, QWidget*) {}

void ProjectorSetupsOpening::StandIn::Unload() {}
