#include "core/WindowLinkStandIns.h"

WindowLinksSet WindowLinkStandIns::Set() const {
    return {*Messages, *SetupsOpening, *ControlWindow};
}
