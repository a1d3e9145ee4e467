#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class PlayWindowView;

// What the video panel's steps show and ask of the panel window. The
// window implements it; tests give a recording fake.
class VideoControlView {
public:
    virtual ~VideoControlView() = default;
    virtual void SetCaption(const QString& caption) = 0;
    // The clip name line and the time line.
    virtual void SetLabel1(const QString& text) = 0;
    virtual void SetLabel2(const QString& text) = 0;
    // "4" the play symbol, ";" the pause symbol.
    virtual void SetCommand1Caption(const QString& caption) = 0;
    virtual void EnablePlay(bool enabled) = 0;
    virtual void EnableBar(bool enabled) = 0;
    virtual void EnableBackForward(bool enabled) = 0;
    virtual void SetChecks(bool loop, bool hideWhenPaused, bool preview) = 0;
    // The position bar filled over its first columns.
    virtual void ShowBar(int columns) = 0;
    virtual int BarWidth() const = 0;
    // The volume scale shown below the pointer's height.
    virtual void ShowVolume(int y) = 0;
    // The panel's window on the screen, its frame included (empty while it
    // is hidden), and moves it there.
    virtual QRect PanelGeometry() const = 0;
    virtual void MovePanel(const QPoint& topLeft) = 0;
    // Takes the focus; nothing when the panel is hidden.
    virtual void FocusPanel() = 0;
    // Closes the panel: its unload step runs (VideoControl::Form_Unload).
    virtual void Unload() = 0;
    // The play window, loaded (hidden) when it is not; and let go.
    virtual PlayWindowView& LoadPlayWindow() = 0;
    virtual void UnloadPlayWindow() = 0;
    // Lets pending events run.
    virtual void DoEvents() = 0;
};
