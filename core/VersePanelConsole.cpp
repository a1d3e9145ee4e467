#include "core/VersePanelConsole.h"

namespace {
class VersePanelStandIn : public VersePanelConsole {
public:
    qint32 DoColor(const QString&, qint32) override { return -1; }
    void MacroRecord(const QString&, const QString&) override {}
    void mnuBibleTransition_Click() override {}
};

VersePanelConsole* installed = nullptr;
} // namespace

VersePanelConsole& VersePanelConsole::Instance() {
    static VersePanelStandIn standIn;
    return installed ? *installed : standIn;
}

void VersePanelConsole::Install(VersePanelConsole* console) {
    installed = console;
}
