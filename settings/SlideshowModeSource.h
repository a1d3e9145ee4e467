#pragma once

// Whether the live console is in slideshow mode (its "mouse buttons only"
// menu entry is ticked). A top-down look read while it is on is not taken.
// The console implements it and registers it with clsOptions::SetSlideshowMode.
class SlideshowModeSource {
public:
    virtual ~SlideshowModeSource();
    virtual bool SlideshowModeOn() const = 0;
};
