#pragma once

#include <QRegion>

// Something that shows the projector engine's scene: the projector window
// paints its picture, the console's mini view its sketch. The scene calls
// its observers after each change; none of them writes to it.
class SceneObserver {
public:
    virtual ~SceneObserver();
    // That part of the projector picture changed (the picture itself, the
    // buffer standing over it, the message line). now: a transition step
    // wants it on the screen before the call returns.
    virtual void PictureChanged(const QRegion& area, bool now) = 0;
    // The mini view's sketch changed.
    virtual void MiniViewChanged() = 0;
};
