#include "core/WindowLinkStandIns.h"

WindowLinksSet WindowLinkStandIns::Set() const {
    return {*Verses, *Messages, *SetupsOpening, *ControlWindow};
}
