#pragma once

#include <QColor>
#include <QString>
#include <Qt>

class PreviewBox;

struct SongInfoLook;
struct SongInfoCaptions;

// What the projector output reads of the live console and tells it. The
// console implements it and hands it to the engine; until it does, this base
// class stands for a console that is not there: no song, no ticks, the
// projector window toggle at its starting caption "On", and nothing to tell.
class ProjectorConsole {
public:
    virtual ~ProjectorConsole();

    // The current song, each empty when the song has no such value.
    virtual QString SongName() const { return {}; }
    virtual QString SongNumber() const { return {}; }
    virtual QString SongKey() const { return {}; }
    virtual QString Author() const { return {}; }
    virtual QString Date() const { return {}; }
    virtual QString Publisher() const { return {}; }

    // Menu ticks that set the projector's modes.
    virtual bool RS232FreezeTicked() const { return false; }
    virtual bool DisableTransitionsTicked() const { return false; }
    virtual bool SlideshowModeTicked() const { return false; }
    virtual bool PlayMacroTicked() const { return false; }
    virtual bool PlayInPrimaryTicked() const { return false; }

    // The caption of the projector window toggle: the window is shown on its
    // monitor only while it reads "On".
    virtual QString ProjWindowToggleCaption() const { return QStringLiteral("On"); }

    // The navigation the projector window drives in slideshow mode.
    enum class Button { NextSub, PrevSub, NextFull, PrevFull, NextQue, PrevQue, Clear, ClearWords };
    virtual bool ButtonEnabled(Button) const { return false; }
    virtual void PressButton(Button) {}

    // Flags the drawing keeps up to date in the console.
    virtual void SetSongChanged(bool) {}
    virtual void SetPictureBoxDirty(bool) {}
    virtual bool SongInfoShown() const { return false; }
    virtual void SetSongInfoShown(bool) {}

    // The console's copy of the projected message line.
    virtual void SetMessageLabelVisible(bool) {}
    // Its colours follow the look of the screen on the projector.
    virtual void SetMessageLabelColors(const QColor& /*fore*/, const QColor& /*back*/) {}

    // The song information lines drawn on the projector, for the mini view
    // (only asked while the settings want them there): the console draws
    // them into its mini view with DrawSongInfo.
    virtual void ShowSongInfoInMiniView(const SongInfoLook&, const SongInfoCaptions&) {}

    // The current screen changed: the mini view must show it.
    virtual void MiniViewChanged() {}

    // The console's mini view, which the engine draws; none without a console.
    virtual PreviewBox* MiniView() { return nullptr; }
    // Full path of the picture file now on the projector.
    virtual QString ShowingImageFileName() const { return {}; }

    // The queue list: its number of items and the 1-based selected item (0
    // for none), and opening the selected item as a double click does.
    virtual int QueueItemCount() const { return 0; }
    virtual int QueueSelectedIndex() const { return 0; }
    virtual void lstQueList_DBLClick() {}
    // "Show logo".
    virtual void mnuShowCross_Click() {}
    // The console's hot keys (macro playback reads Escape, Left and Right).
    virtual void Form_KeyDown(int, Qt::KeyboardModifiers) {}
    // Leaving slideshow mode from the projector window.
    virtual void SetSlideshowModeTicked(bool) {}
    virtual void StopNextSubTimer() {}
    virtual void ShowConsole() {}
    // The ">" button's colour (a sample song may leave it flashing).
    virtual void SetNextSubBackColor(const QColor&) {}
};
