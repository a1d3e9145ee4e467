#pragma once

// What the program asks of the slide show window when it ends: to finish the
// show as the window's own Done button does (the show's program closed, its
// pictures let go). The slide show window implements it.
class SlideShowWindow {
public:
    virtual ~SlideShowWindow() = default;
    virtual void FinishSlideShow() = 0;
};
