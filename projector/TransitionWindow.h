#pragma once

#include <QColor>
#include <QRect>
#include <QRegion>

// What the transition engine needs of the projector window: its size, the
// block copy from the composition buffer into the window's picture, the
// repaint of a changed part, the buffer as an overlay that can be moved over
// the window, and the window's ground colour.
class TransitionWindow {
public:
    virtual ~TransitionWindow();

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Size of the composition buffer.
    virtual int BufferWidth() const = 0;
    virtual int BufferHeight() const = 0;
    // Copies that rectangle of the buffer to the same place of the window's
    // picture, as far as it lies inside.
    virtual void Copy(const QRect& area) = 0;
    // Repaints that part of the window on the screen now.
    virtual void Refresh(const QRegion& area) = 0;
    void RefreshAll() { Refresh(QRegion(0, 0, Width(), Height())); }
    virtual void HideMessage() = 0;
    // Moves the buffer standing over the window; while it is visible, what
    // it left and what it now covers are repainted at once.
    virtual void MoveOverlay(int left, int top) = 0;
    virtual void SetOverlayVisible(bool visible) = 0;
    // The window's background colour, and its picture cleared to it.
    virtual void ClearWindow(const QColor& color) = 0;
};
