#include "core/WindowLinkStandIns.h"

WindowLinksSet WindowLinkStandIns::Set() const {
    return {*Verses, *Messages, *Presentations, *Video,         *Flash,   *PlayOrder,
            *Format, *Notes,    *SetupsOpening, *ControlWindow, *Launched};
}
