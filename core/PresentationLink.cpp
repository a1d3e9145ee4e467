#include "core/PresentationLink.h"

namespace {
class PresentationStandIn : public PresentationLink {
public:
    void ImportPowerPointShow(const QString&, QWidget*) override {}
    Choice AskPresentationChoice(const QString&, const QString&, QWidget*) override {
        return Choice::Cancelled;
    }
    // No slide show of the program's can be running without the slide
    // windows.
    bool ClosePowerPointWindows() override { return false; }
};

PresentationLink* installed = nullptr;
} // namespace

QString PresentationLink::DeckFilter() {
    return QStringLiteral("Presentations and shows (*.ppt & *.pps) (*.ppt *.pps);;Presentations "
                          "(*.ppt);;Shows (*.pps);;Other slide decks (*.pptx *.ppsx *.odp);;All "
                          "files (*)");
}

PresentationLink& PresentationLink::Instance() {
    static PresentationStandIn standIn;
    return installed ? *installed : standIn;
}

void PresentationLink::Install(PresentationLink* link) {
    installed = link;
}
