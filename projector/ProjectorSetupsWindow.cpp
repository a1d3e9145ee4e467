#include "projector/ProjectorSetupsWindow.h"

#include "settings/clsOptions.h"

ProjectorSetupsWindow::~ProjectorSetupsWindow() = default;

bool ProjectorSetupsWindow::ReturnProjectorToChosenMonitor(clsOptions& settings) {
    const QString monitor = ProjectorMonitorText();
    if (monitor.isEmpty() || monitor == QStringLiteral("1"))
        return false;
    const bool projectorChanged = settings.ProjectorChanged;
    const bool defaultChanged = DefaultSettingChanged();
    ApplyChosenMonitor();
    settings.ProjectorChanged = projectorChanged;
    SetDefaultSettingChanged(defaultChanged);
    return true;
}
