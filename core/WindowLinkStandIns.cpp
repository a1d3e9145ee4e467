#include "core/WindowLinkStandIns.h"

WindowLinksSet WindowLinkStandIns::Set() const {
    return {*SetupsOpening, *ControlWindow};
}
