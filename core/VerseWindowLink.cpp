#include "core/VerseWindowLink.h"

#include "core/Dialogs.h"

namespace {
class VerseStandIn : public VerseWindowLink {
public:
    void Init(int) override {}
    void SetText(const QString&) override {}
    void SetDataChanged(bool) override {}
    void Show(QWidget*) override { ShowNotBuilt(QStringLiteral("Bible verse window")); }
    void ShowModal(QWidget*) override { ShowNotBuilt(QStringLiteral("Bible verse window")); }
    void cmdProject() override { ShowNotBuilt(QStringLiteral("Bible verse window")); }
    void cmdClose() override {}
    void LoadDisplaySettings(const QString&) override {
        ShowNotBuilt(QStringLiteral("Bible verse window"));
    }
};

VerseWindowLink* installed = nullptr;
} // namespace

VerseWindowLink& VerseWindowLink::Instance() {
    static VerseStandIn standIn;
    return installed ? *installed : standIn;
}

void VerseWindowLink::Install(VerseWindowLink* link) {
    installed = link;
}
