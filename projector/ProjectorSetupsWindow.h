#pragma once

#include <QString>

// What the end of a quick preview needs of the projector setups window: the
// monitor chosen in its list, and putting the projector window back there.
// The setups window implements it and registers it with the engine.
class ProjectorSetupsWindow {
public:
    virtual ~ProjectorSetupsWindow();
    // The text of cboProjectorMonitor: "" or "1" means nothing to apply.
    virtual QString ProjectorMonitorText() const = 0;
    virtual bool DefaultSettingChanged() const = 0;
    virtual void SetDefaultSettingChanged(bool value) = 0;
    virtual void cboProjectorMonitor_Click() = 0;
};
