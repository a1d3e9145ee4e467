#pragma once

#include "media/PlayWindowView.h"

#include <QList>
#include <QTimer>
#include <QWidget>
#include <memory>

class VideoControl;

// The window the audience sees a clip in: frameless, top-most, never taking
// the focus, black around the player's picture. The video panel's steps
// place, size and show it; its events (resizes, the mouse on the player, the
// end of a clip, the one-second timer) go to those steps.
class frmVideoPlayWindow : public QWidget, public PlayWindowView {
    Q_OBJECT
public:
    explicit frmVideoPlayWindow(VideoControl& steps);
    ~frmVideoPlayWindow() override;

    // PlayWindowView
    VideoPlayer& Player() override { return *MediaPlayer1; }
    QRect Geometry() const override;
    void SetGeometry(const QRect& rect) override;
    void ShowTopMost(const QRect& rect) override;
    void Show() override;
    void Hide() override;
    bool IsVisible() const override { return isVisible() || (m_holding && m_heldShow); }
    void HoldPlacing() override;
    void PlaceHeld() override;
    void SetPlayerGeometry(const QRect& rect) override;
    QSize PlayerSize() const override { return m_playerRect.size(); }
    void SetTimerOn(bool on) override;
    void SetPointer(Pointer pointer) override;
    void StartMove() override;
    void StartResize() override;

    QTimer Timer1;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    VideoControl& m_steps;
    // Under a window manager a placement takes effect later: the rectangle
    // last asked for stands for the window's until the manager has answered
    // every request, and answers to earlier requests are no resize by the
    // operator.
    QRect m_requested;
    QList<QSize> m_pendingSizes;
    bool m_holding = false;
    // Set by the operator's move or resize drag, until the next placement.
    bool m_operatorMoves = false;
    bool m_heldShow = false;
    std::unique_ptr<VideoPlayer> MediaPlayer1;
    QRect m_playerRect;
};
