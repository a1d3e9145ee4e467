#include "core/ProjectorControlSwitch.h"

#include <QString>

namespace {

class NoConsoleSwitch : public ProjectorControlSwitch {
public:
    void mnuProjectorControl_Click() override {}
};

ProjectorControlSwitch*& Installed() {
    static ProjectorControlSwitch* installed = nullptr;
    return installed;
}

} // namespace

ProjectorControlSwitch::~ProjectorControlSwitch() = default;

ProjectorControlSwitch& ProjectorControlSwitch::Instance() {
    static NoConsoleSwitch standIn;
    return Installed() ? *Installed() : standIn;
}

void ProjectorControlSwitch::Install(ProjectorControlSwitch* projectorSwitch) {
    Installed() = projectorSwitch;
}
