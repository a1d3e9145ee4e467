#include "core/VerseWindowLink.h"

namespace {
class NoVerseWindow : public VerseWindowLink {
public:
    void Init(int) override {}
    void SetText(const QString&) override {}
    void SetDataChanged(bool) override {}
    void Show(QWidget*) override {}
    void ShowModal(QWidget*) override {}
    void cmdProject() override {}
    void cmdClose() override {}
    void LoadDisplaySettings(const QString&) override {}
};

VerseWindowLink* installed = nullptr;
} // namespace

VerseWindowLink& VerseWindowLink::Instance() {
    static NoVerseWindow standIn;
    return installed ? *installed : standIn;
}

void VerseWindowLink::Install(VerseWindowLink* link) {
    installed = link;
}
