#include "setups/ProjectorControlPresser.h"

#include "core/FormRegistry.h"
#include "live/LiveOutput.h"
#include "projector/clsProjector.h"
#include "setups/frmProjectorControl.h"

namespace {

frmProjectorControl* Window() {
    return LoadFormAs<frmProjectorControl>(QStringLiteral("frmProjectorControl"));
}

} // namespace

void ProjectorControlPresser::PressUnfreeze() {
    if (frmProjectorControl* window = Window())
        window->cmdUnFreeze_Click();
}

void ProjectorControlPresser::PressFreeze() {
    if (frmProjectorControl* window = Window())
        window->cmdFreeze_Click();
}

void ProjectorControlPresser::Connect(clsProjector& engine) {
    static ProjectorControlPresser presser;
    LiveOutput::Of(engine).LinkSerialControl(&presser);
}
