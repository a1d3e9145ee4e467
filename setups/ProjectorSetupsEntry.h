#pragma once

#include "setups/ProjectorSetups.h"

#include <QString>

class ProjectorControlSwitch;
class QWidget;

// The way into the projector setups: the console opens the window in a mode
// with the setup file to read back into the settings when it closes; the
// window comes up modeless, owned by the console, its controls in their
// design state and set for the mode.
void OpenProjectorSetups(ProjectorSetups::SetupsMode mode, const QString& reloadFile,
                         QWidget* owner);

// Registers the setups window, the font window, the projector control window
// with its codes and port settings windows, and the transition editor with
// the program's windows. The control window's ways of closing ask
// controlSwitch, which outlives the windows.
void RegisterSetupsForms(ProjectorControlSwitch& controlSwitch);
