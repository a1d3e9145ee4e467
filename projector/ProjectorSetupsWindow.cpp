#include "projector/ProjectorSetupsWindow.h"

ProjectorSetupsWindow::~ProjectorSetupsWindow() = default;
