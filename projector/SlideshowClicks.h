#pragma once

class ConsoleButtons;
class clsProjector;

// What the mouse buttons do in slideshow mode, the same on the projector
// window and in the slideshow control window: the right button goes back a
// page, or from a part's first page to the last page of the part before
// without showing the pages between; the left one goes on a page, a part,
// or opens the first queue item when nothing follows it. Each returns
// false when no rule took the click.
class SlideshowClicks {
public:
    static bool Right(clsProjector& engine, ConsoleButtons& console);
    static bool Left(ConsoleButtons& console);
    // The first queue item is selected and ">>" has nowhere to go.
    static bool OnFirstQueueItemWithNothingAfter(const ConsoleButtons& console);
};
