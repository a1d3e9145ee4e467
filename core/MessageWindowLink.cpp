#include "core/MessageWindowLink.h"

void MessageWindowLink::StandIn::Show(QWidget*) {}

void MessageWindowLink::StandIn::Display(const QString&, const QString&) {}

void MessageWindowLink::StandIn::Unload() {}
