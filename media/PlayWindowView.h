#pragma once

#include <QRect>
#include <QSize>

class VideoPlayer;

// What the video steps ask of the play window: where it is, its player's
// place in it, showing it, its one-second timer, the mouse pointer and the
// system's move and resize drags. Rectangles are in pixels on the desktop.
class PlayWindowView {
public:
    virtual ~PlayWindowView() = default;
    virtual VideoPlayer& Player() = 0;
    virtual QRect Geometry() const = 0;
    virtual void SetGeometry(const QRect& rect) = 0;
    // Top-most, shown without taking the focus, at rect.
    virtual void ShowTopMost(const QRect& rect) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    // Placements and showings asked for after HoldPlacing take effect
    // together at PlaceHeld: the window manager gets one request, and the
    // player one place, however many steps the window went through. Under a
    // window manager each request is answered later, and the player would
    // follow every answer before it came to rest.
    virtual void HoldPlacing() = 0;
    virtual void PlaceHeld() = 0;
    // The player's rectangle within the window.
    virtual void SetPlayerGeometry(const QRect& rect) = 0;
    virtual QSize PlayerSize() const = 0;
    virtual void SetTimerOn(bool on) = 0;
    enum class Pointer { Arrow, SizeCorner, Hidden };
    virtual void SetPointer(Pointer pointer) = 0;
    // The window follows the mouse, or is sized from its bottom right
    // corner, until the button is released.
    virtual void StartMove() = 0;
    virtual void StartResize() = 0;
};
