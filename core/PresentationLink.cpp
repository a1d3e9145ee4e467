#include "core/PresentationLink.h"

QString PresentationLink::DeckFilter() {
    return QStringLiteral("Presentations and shows (*.ppt & *.pps) (*.ppt *.pps);;Presentations "
                          "(*.ppt);;Shows (*.pps);;Other slide decks (*.pptx *.ppsx *.odp);;All "
                          "files (*)");
}

void PresentationLink::StandIn::ImportPowerPointShow(const QString&, QWidget*) {}

PresentationLink::Choice
PresentationLink::StandIn::AskPresentationChoice(const QString&, const QString&, QWidget*) {
    return Choice::Cancelled;
}

bool PresentationLink::StandIn::ClosePowerPointWindows() {
    return false;
}

void PresentationLink::StandIn::FinishSlideShow() {}
