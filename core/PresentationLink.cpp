#include "core/PresentationLink.h"

#include "core/Dialogs.h"

namespace {
class PresentationStandIn : public PresentationLink {
public:
    void ImportPowerPointShow(const QString&, QWidget*) override {
        ShowNotBuilt(QStringLiteral("slide import"));
    }
    Choice AskPresentationChoice(const QString&, const QString&, QWidget*) override {
        ShowNotBuilt(QStringLiteral("presentation options window"));
        return Choice::Cancelled;
    }
    // No slide show of the program's can be running without the slide
    // windows.
    bool ClosePowerPointWindows() override { return false; }
};

PresentationLink* installed = nullptr;
} // namespace

PresentationLink& PresentationLink::Instance() {
    static PresentationStandIn standIn;
    return installed ? *installed : standIn;
}

void PresentationLink::Install(PresentationLink* link) {
    installed = link;
}
