#pragma once

#include "projector/ProjectorConsole.h"

// The console that is not there: no song, no ticks, the projector window
// toggle at its starting "On", no mini view, and nothing to tell. The engine
// uses it until a console registers; tests start from it.
class NullProjectorConsole : public ProjectorConsole {
public:
    bool RS232FreezeTicked() const override { return false; }
    bool DisableTransitionsTicked() const override { return false; }
    bool SlideshowModeTicked() const override { return false; }
    bool PlayMacroTicked() const override { return false; }
    bool PlayInPrimaryTicked() const override { return false; }
    bool ProjectorWindowToggledOn() const override { return true; }

    bool ButtonEnabled(Button) const override { return false; }
    void PressButton(Button) override {}
    int QueueItemCount() const override { return 0; }
    int QueueSelectedIndex() const override { return 0; }
    void OpenSelectedQueueItem() override {}
    void ShowLogo() override {}
    void PassKey(int, Qt::KeyboardModifiers) override {}
    void SetSlideshowModeTicked(bool) override {}
    void StopNextSubTimer() override {}
    void ShowConsole() override {}
    void SetNextSubBackColor(const QColor&) override {}
    void SampleShown() override {}
    bool SlideshowSavedTopDown() const override { return false; }

    bool SongInfoShown() const override { return false; }
    void SetSongInfoShown(bool) override {}

    QSize MiniViewSize() const override { return {}; }
    void PictureChanged(const QRegion&, bool) override {}
    void MiniViewChanged() override {}
};
