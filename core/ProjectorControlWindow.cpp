#include "core/ProjectorControlWindow.h"

namespace {

class NoControlWindow : public ProjectorControlWindow {
public:
    bool Open(QWidget*, qint32, qint32) override { return false; }
    void Close(qint32&, qint32&) override {}
    void PressFreeze() override {}
    void PressUnfreeze() override {}
};

ProjectorControlWindow*& InstalledControlWindow() {
    static ProjectorControlWindow* installed = nullptr;
    return installed;
}

} // namespace

ProjectorControlWindow::~ProjectorControlWindow() = default;

ProjectorControlWindow& ProjectorControlWindow::Instance() {
    static NoControlWindow none;
    return InstalledControlWindow() ? *InstalledControlWindow() : none;
}

void ProjectorControlWindow::Install(ProjectorControlWindow* window) {
    InstalledControlWindow() = window;
}
