#include "core/FormatWindowLink.h"

void FormatWindowLink::StandIn::SetupForPrint(const QString&, qint32, QWidget*) {}

void FormatWindowLink::StandIn::SetupForCopy(const QString&, qint32, QWidget*) {}
