#include "core/VersePanelConsole.h"

#include "core/Dialogs.h"

namespace {
class VersePanelStandIn : public VersePanelConsole {
public:
    qint32 DoColor(const QString&, qint32) override {
        ShowNotBuilt(QStringLiteral("live console"));
        return -1;
    }
    void MacroRecord(const QString&, const QString&) override {}
    void mnuBibleTransition_Click() override { ShowNotBuilt(QStringLiteral("live console")); }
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
