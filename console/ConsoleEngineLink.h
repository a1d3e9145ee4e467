#pragma once

#include "core/MacroPlayState.h"
#include "editor/ConsoleLink.h"
#include "projector/NullProjectorConsole.h"
#include "projector/ProjectorConsole.h"
#include "settings/SlideshowModeSource.h"
#include "settings/clsOptions.h"

#include <QPointer>

class frmDisplayManager;

// What the console is to the layers below it: the projector engine's
// console (the current song's fields, the mode ticks, the window toggle,
// what the engine reports back, the mini view), the macro-playing state,
// the slideshow mode source of the settings and the song editor's link back.
// It registers itself with each while it lives. The buttons the projector
// window presses in slideshow mode are not wired yet: that role answers as
// the absent console does.
class ConsoleEngineLink : public ProjectorConsole,
                          public MacroPlayState,
                          public SlideshowModeSource,
                          public ConsoleLink {
public:
    explicit ConsoleEngineLink(frmDisplayManager& console);
    ~ConsoleEngineLink() override;
    ConsoleEngineLink(const ConsoleEngineLink&) = delete;
    ConsoleEngineLink& operator=(const ConsoleEngineLink&) = delete;

    SongInfoFields CurrentSong() const override;
    QString ShowingImageFileName() const override;

    bool RS232FreezeTicked() const override;
    bool DisableTransitionsTicked() const override;
    bool SlideshowModeTicked() const override;
    bool PlayMacroTicked() const override;
    bool PlayInPrimaryTicked() const override;
    bool ProjectorWindowToggledOn() const override;

    bool ButtonEnabled(Button button) const override { return m_none.ButtonEnabled(button); }
    void PressButton(Button button) override { m_none.PressButton(button); }
    int QueueItemCount() const override { return m_none.QueueItemCount(); }
    int QueueSelectedIndex() const override { return m_none.QueueSelectedIndex(); }
    void OpenSelectedQueueItem() override { m_none.OpenSelectedQueueItem(); }
    void ShowLogo() override { m_none.ShowLogo(); }
    void PassKey(int key, Qt::KeyboardModifiers modifiers) override {
        m_none.PassKey(key, modifiers);
    }
    void SetSlideshowModeTicked(bool ticked) override { m_none.SetSlideshowModeTicked(ticked); }
    void StopNextSubTimer() override { m_none.StopNextSubTimer(); }
    void ShowConsole() override { m_none.ShowConsole(); }
    void SetNextSubBackColor(const QColor& color) override { m_none.SetNextSubBackColor(color); }

    void SetSongChanged(bool changed) override;
    void SetPictureBoxDirty(bool dirty) override;
    bool SongInfoShown() const override;
    void SetSongInfoShown(bool shown) override;
    void SetMessageLabelVisible(bool visible) override;
    void SetMessageLabelColors(const QColor& fore, const QColor& back) override;
    void ShowSongInfoInMiniView(const SongInfoLook& look, const SongInfoCaptions& lines) override;

    QSize MiniViewSize() const override;
    void PictureChanged(const QRegion&, bool) override {}
    void MiniViewChanged() override;

    bool IsMacroPlaying() const override { return PlayMacroTicked(); }
    bool SlideshowModeOn() const override { return SlideshowModeTicked(); }

    bool MacroPause() const override;
    void SetMacroPause(bool pause) override;
    bool MacroPaused() const override;
    void ResumeMacro() override;
    void ResetFromSingleEdit(qint64 recordId) override;

private:
    frmDisplayManager& m_console;
    QPointer<clsOptions> m_options;
    NullProjectorConsole m_none;
};
