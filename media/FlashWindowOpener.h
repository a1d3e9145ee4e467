#pragma once

#include "core/FlashWindowLink.h"

// The Flash window as the console and the queue list editor reach it. A
// movie the player refuses is reported with the player's reason and the
// window unloads, so that no window is left over the projector without a
// movie and both marks of a movie showing are cleared.
class FlashWindowOpener : public FlashWindowLink {
public:
    void Load() override;
    bool IsLoaded() const override;
    void SetGeometry(const QRect& rect) override;
    void Show(QWidget* owner) override;
    void SetLoop(bool loop) override;
    QString SetMovie(const QString& path) override;
    void SetPlaying(bool playing) override;
    void Unload() override;
};
