#include "core/ProjectorControlSwitch.h"

#include "core/Dialogs.h"

#include <QString>

namespace {

class NotBuiltSwitch : public ProjectorControlSwitch {
public:
    void mnuProjectorControl_Click() override {
        ShowNotBuilt(QStringLiteral("projector control switch of the live console"));
    }
};

ProjectorControlSwitch*& Installed() {
    static ProjectorControlSwitch* installed = nullptr;
    return installed;
}

} // namespace

ProjectorControlSwitch::~ProjectorControlSwitch() = default;

ProjectorControlSwitch& ProjectorControlSwitch::Instance() {
    static NotBuiltSwitch standIn;
    return Installed() ? *Installed() : standIn;
}

void ProjectorControlSwitch::Install(ProjectorControlSwitch* projectorSwitch) {
    Installed() = projectorSwitch;
}
