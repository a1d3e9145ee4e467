#pragma once

#include "projector/SceneObserver.h"

#include <QSize>

// The live console's mini view: it tells the engine how large it is, and as
// an observer of the engine's scene paints the sketch the engine keeps there.
class ConsoleMiniView : public SceneObserver {
public:
    // Its size in pixels; an empty size while it has none.
    virtual QSize MiniViewSize() const = 0;
};
