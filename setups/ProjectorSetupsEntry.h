#pragma once

#include "setups/ProjectorSetups.h"

#include <QString>

class PresentationLink;
class ProjectorControlSwitch;
class QWidget;

// Registers the setups window, the font window, the projector control window
// with its codes and port settings windows, and the transition editor with
// the program's windows. The control window's ways of closing ask
// controlSwitch; the setups window ends an open slide show through slides.
// Both outlive the windows.
void RegisterSetupsForms(ProjectorControlSwitch& controlSwitch, PresentationLink& slides);
