#pragma once

#include "core/FormatWindowLink.h"

// The format window of a song editor made without the program's windows:
// nothing opens.
inline FormatWindowLink& NoFormatWindow() {
    static FormatWindowLink::StandIn none;
    return none;
}
