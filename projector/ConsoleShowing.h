#pragma once

#include <QString>

// What the live console has put on the projector that the engine paints
// again by itself: the picture file now shown.
class ConsoleShowing {
public:
    virtual ~ConsoleShowing();
    // Full path of the picture file now on the projector.
    virtual QString ShowingImageFileName() const = 0;
};
