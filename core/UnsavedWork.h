#pragma once

#include "core/UnsavedWorkHolder.h"

class QSessionManager;

// The one keeper of what the editors hold unsaved. Each editor that can hold
// work in no file yet adds itself while it lives; every way out of the
// program asks the keeper (each holder in the order added, stopping at a
// Cancel), every command that replaces a kind of work asks about that kind,
// and an end that cannot ask (SIGTERM, a lost display, a session's end)
// has the keeper write each holder's recovery copy.
class UnsavedWork {
public:
    static void Add(UnsavedWorkHolder* holder);
    static void Remove(UnsavedWorkHolder* holder);

    static bool Any();
    // Before the program ends: whether the end may go on.
    static bool AskBeforeEnd();
    // Before a command puts other work of that kind in place of what is
    // held: whether the command may go on.
    static bool AskBeforeReplacing(UnsavedWorkHolder::Kind kind);
    // The end cannot ask: every holder's recovery copy.
    static void WriteRecoveryCopies();

    // The session manager's save request: with interaction allowed and no
    // box open, the way out's question, whose Cancel cancels the session's
    // end; else the recovery copies. Whether the end may go on.
    static bool SessionSave(bool interactionAllowed);
    // Takes the session manager's save requests from now on.
    static void TakeSessionSaveRequests();
};
