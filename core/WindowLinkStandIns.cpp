#include "core/WindowLinkStandIns.h"

WindowLinksSet WindowLinkStandIns::Set() const {
    return {*Verses, *Messages, *Presentations, *SetupsOpening, *ControlWindow};
}
