#pragma once

#include "core/FormatWindowLink.h"
#include "core/OperatorNotesLink.h"

// The other windows of a song editor made without the program's windows.

// The format window: nothing opens.
inline FormatWindowLink& NoFormatWindow() {
    static FormatWindowLink::StandIn none;
    return none;
}

// The operator notes window: its text is kept in memory, shared by every
// editor of the test (EditorRig empties it).
inline OperatorNotesLink& NoNotesWindow() {
    static OperatorNotesLink::StandIn none;
    return none;
}
