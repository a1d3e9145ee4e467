#include "core/VerseWindowLink.h"

void VerseWindowLink::StandIn::Init(int) {}

void VerseWindowLink::StandIn::SetText(const QString&) {}

void VerseWindowLink::StandIn::SetDataChanged(bool) {}

void VerseWindowLink::StandIn::Show(QWidget*) {}

void VerseWindowLink::StandIn::ShowModal(QWidget*) {}

void VerseWindowLink::StandIn::cmdProject() {}

void VerseWindowLink::StandIn::cmdClose() {}

void VerseWindowLink::StandIn::LoadDisplaySettings(const QString&) {}
