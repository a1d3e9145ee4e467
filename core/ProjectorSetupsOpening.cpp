#include "core/ProjectorSetupsOpening.h"

namespace {

class NoSetupsWindow : public ProjectorSetupsOpening {
public:
    bool Load(ProjectorSetupsMode) override { return false; }
    void Show(const QString&, QWidget*) override {}
    void Unload() override {}
};

ProjectorSetupsOpening*& InstalledSetupsOpening() {
    static ProjectorSetupsOpening* installed = nullptr;
    return installed;
}

} // namespace

ProjectorSetupsOpening::~ProjectorSetupsOpening() = default;

ProjectorSetupsOpening& ProjectorSetupsOpening::Instance() {
    static NoSetupsWindow none;
    return InstalledSetupsOpening() ? *InstalledSetupsOpening() : none;
}

void ProjectorSetupsOpening::Install(ProjectorSetupsOpening* opening) {
    InstalledSetupsOpening() = opening;
}
