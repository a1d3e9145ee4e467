#pragma once

#include "projector/ProjectorShowing.h"
#include "settings/Transition.h"

// What is live on the projector, as one value: what the engine shows (the
// kind of item, the page, the frozen and cleared marks) and the transition
// the next screens of the item go up with.
struct LiveState {
    ProjectorShowing Showing;
    Transition TransitionCurrent;
    // Slideshow mode holds top-down off, whatever the look says.
    bool TopDownHeldOff = false;
    // A window another process draws into (the clip's, the Flash movie's)
    // lies over the projector: the congregation sees it, not the screen
    // under it.
    bool Covered = false;

    bool Frozen() const { return Showing.Frozen; }
    bool Cleared() const { return Showing.Cleared; }

    bool operator==(const LiveState&) const = default;
};
