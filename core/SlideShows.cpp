#include "core/SlideShows.h"

#include "platform/Launcher.h"
#include "platform/Services.h"

bool PowerPointAvailable = false;

void DetectPowerPoint() {
    PowerPointAvailable = Services::launcher().ProgramAvailable(QStringLiteral("soffice"));
}
