#pragma once

// A window laid over the projector that another process draws into (the
// clip's, the Flash movie's). The owner of what is live takes it off the
// moment anything else goes up: the console's clear, the logo, a screen, a
// picture or a slide is what the congregation then sees, and what the mini
// view shows.
class LiveCover {
public:
    virtual ~LiveCover() = default;
    // Off the projector now, whatever the process drawing into it does (one
    // that is stopped or hung included): the program hides the windows
    // itself. The window's owner stays ready to put it up again.
    virtual void TakeOff() = 0;
};
