/*
 * Opens the setups window in two steps: Load resets it and sets the mode, then Show gives it an
 * owner and the reload file and makes it visible. Each step fetches the window again and does
 * nothing without one.
 */
#include "setups/SetupsWindowOpening.h"

#include "core/FormRegistry.h"
#include "setups/frmProjectorOptions.h"

namespace {
frmProjectorOptions* SetupsWindow() {
    return LoadFormAs<frmProjectorOptions>(QStringLiteral("frmProjectorOptions"));
}
} // namespace

bool SetupsWindowOpening::Load(ProjectorSetupsMode mode) {
    frmProjectorOptions* window = SetupsWindow();
    if (!window)
        return false;
    if (window->isVisible()) {
        window->activateWindow();
        return false;
    }
    ProjectorSetups& setups = window->Setups();
    setups.Load();
    setups.Mode = mode;
    window->ApplyMode();
    return true;
}

void SetupsWindowOpening::Show(const QString& reloadFile, QWidget* owner) {
    frmProjectorOptions* window = SetupsWindow();
    if (!window)
        return;
    // The flags are passed again because setParent without them would clear them and embed the
    // window in its owner.
    if (owner && window->parentWidget() != owner)
        window->setParent(owner, window->windowFlags());
    ProjectorSetups& setups = window->Setups();
    setups.FirstActivate = true;
    setups.ProjectorOptionsReloadFile = reloadFile;
    window->show();
}

void SetupsWindowOpening::Unload() {
    if (frmProjectorOptions* window = SetupsWindow())
        window->Setups().Unload();
}
