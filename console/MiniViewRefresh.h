#pragma once

// The mini view shows the live screen again: the picture a setup preview
// covered comes back, or the words on the projector are drawn into it anew.
class MiniViewRefresh {
public:
    virtual ~MiniViewRefresh() = default;
    virtual void RefreshMiniProjector() = 0;
};
