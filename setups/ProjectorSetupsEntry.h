#pragma once

#include "setups/ProjectorSetups.h"

#include <QString>

class PresentationLink;
class ProjectorControlSwitch;
class QWidget;
class SetupsLiveControls;
class SongProjectorSetup;

// Registers the setups window, the font window, the projector control window
// with its codes and port settings windows, and the transition editor with
// the program's windows. The control window's ways of closing ask
// controlSwitch; the setups window ends an open slide show through slides,
// opens the current song's own setup through song and takes the console's
// live controls through controls. All outlive the windows.
void RegisterSetupsForms(ProjectorControlSwitch& controlSwitch, PresentationLink& slides,
                         const SongProjectorSetup& song, SetupsLiveControls& controls);
