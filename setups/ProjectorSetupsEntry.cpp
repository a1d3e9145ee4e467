#include "setups/ProjectorSetupsEntry.h"

#include "core/FormRegistry.h"
#include "setups/frmFonts.h"
#include "setups/frmProjectorControl.h"
#include "setups/frmProjectorOptions.h"
#include "setups/frmTransitions.h"

void OpenProjectorSetups(ProjectorSetups::SetupsMode mode, const QString& reloadFile,
                         QWidget* owner) {
    auto* window = LoadFormAs<frmProjectorOptions>(QStringLiteral("frmProjectorOptions"));
    if (!window)
        return;
    if (window->isVisible()) {
        window->activateWindow();
        return;
    }
    if (owner && window->parentWidget() != owner)
        window->setParent(owner, window->windowFlags());
    ProjectorSetups& setups = window->Setups();
    setups.Load();
    setups.Mode = mode;
    window->ApplyMode();
    setups.FirstActivate = true;
    setups.ProjectorOptionsReloadFile = reloadFile;
    window->show();
}

void RegisterSetupsForms() {
    RegisterForm(QStringLiteral("frmProjectorOptions"), [] { return new frmProjectorOptions; });
    RegisterForm(QStringLiteral("frmFonts"), [] { return new frmFonts; });
    RegisterForm(QStringLiteral("frmProjectorControl"), [] { return new frmProjectorControl; });
    RegisterForm(QStringLiteral("frmTransitions"), [] { return new frmTransitions; });
}
