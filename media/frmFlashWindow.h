#pragma once

#include "live/LiveCover.h"
#include "media/FlashPlayer.h"

#include <QWidget>

class MediaConsoleLink;

// The Flash window: borderless, out of the task bar, laid over the projector
// window when it loads, its player filling it. Every key pressed in it goes
// to the console's hot keys; its unload tells whoever marked a movie showing
// (the console, the queue list editor) that none is. A movie that turns out
// not to play is reported, and the window unloads as when it is refused.
// Shown, it is the projector's cover: whatever else goes up ends the movie.
class frmFlashWindow : public QWidget, public LiveCover {
    Q_OBJECT
public:
    // Every key goes to console.
    explicit frmFlashWindow(MediaConsoleLink& console, QWidget* parent = nullptr);
    ~frmFlashWindow() override;

    FlashPlayer* ShockwaveFlash1;

    void Form_Load();
    // Shows the window once the movie's first frame is drawn, at once when
    // it has been: until then the projector keeps its picture, where a
    // window of its own would be black while the player starts.
    void ShowWhenDrawn();
    // Runs the unload step and lets the window go.
    void Unload();
    // LiveCover: something else went up on the projector.
    void TakeOff() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Unload();
    void PassKey(int key, Qt::KeyboardModifiers modifiers);
    void MovieFailed(const QString& message);
    void Reveal();
    MediaConsoleLink& m_console;
    bool m_unloaded = false;
    bool m_showWanted = false;
};
