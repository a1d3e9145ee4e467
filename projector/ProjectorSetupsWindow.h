#pragma once

#include <QString>

class clsOptions;

// What the end of a quick preview needs of the projector setups window:
// putting the projector window back on the monitor chosen in its list. The
// setups window implements the hooks and registers itself with the projector
// keys.
class ProjectorSetupsWindow {
public:
    virtual ~ProjectorSetupsWindow();

    // When a monitor other than 1 is chosen in the list, puts the projector
    // window back there as choosing it does, without counting that as a
    // change of the look: the settings' ProjectorChanged and the window's
    // DefaultSettingChanged stay as they were. False when nothing was done.
    bool ReturnProjectorToChosenMonitor(clsOptions& settings);

protected:
    // The text of the monitor list: "" or "1" means nothing to apply.
    virtual QString ProjectorMonitorText() const = 0;
    virtual bool DefaultSettingChanged() const = 0;
    virtual void SetDefaultSettingChanged(bool value) = 0;
    // What choosing the list's monitor does: the projector window goes there.
    virtual void ApplyChosenMonitor() = 0;
};
