#pragma once

// Whether slide decks can be shown and exported: LibreOffice's "soffice" can
// be started. Probed once at start-up.
extern bool PowerPointAvailable;
void DetectPowerPoint();
