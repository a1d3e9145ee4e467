#pragma once

#include <QString>

// What the slide window's steps ask of the window that shows them.
class SlideWindowView {
public:
    virtual ~SlideWindowView() = default;
    // Lays the thumbnails, the selection frame and the scroll bar out again
    // from the steps' grid.
    virtual void ShowGrid() = 0;
    virtual void FocusThumbnail(int slide) = 0;
    // The slide of the thumbnail that has the keyboard, -1 when none has.
    virtual int FocusedThumbnail() const = 0;
    // The console's mini view shows the projector's picture again.
    virtual void MiniViewClean() = 0;
    virtual void Unload() = 0;
};
