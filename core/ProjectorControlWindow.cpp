#include "core/ProjectorControlWindow.h"

ProjectorControlWindow::~ProjectorControlWindow() = default;

bool ProjectorControlWindow::StandIn::Open(QWidget*, qint32, qint32) {
    return false;
}

void ProjectorControlWindow::StandIn::Close(qint32&, qint32&) {}

void ProjectorControlWindow::StandIn::PressFreeze() {}

void ProjectorControlWindow::StandIn::PressUnfreeze() {}
