#pragma once

#include "projector/SceneObserver.h"

#include <QRegion>
#include <QWidget>
#include <functional>

struct ProjectorShowing;

class LaunchedWindows;
class ProjectorWindowInput;
class ProjectorScene;

// The window the audience sees: borderless, over the whole projector
// monitor, kept out of the task bar. It observes the engine's scene and
// paints it: the picture, the composition buffer where it stands over the
// picture, and the message line. Keys and mouse buttons pressed on it go to
// the input the engine gives it (the projector keys).
//
// The engine makes a fresh window each time it sets the projector up, so a
// new window is always in its design state.
class frmProjector : public QWidget, public SceneObserver {
    Q_OBJECT
public:
    explicit frmProjector(const ProjectorScene& scene);
    ~frmProjector() override;

    // Covers the rectangle (pixels of the virtual desktop).
    void PlaceOver(const QRect& area);

    // Makes the image of the scene's icon the pointer over the window; an
    // icon that holds only its black ground gives a blank pointer.
    void UsePointerFromIcon();

    // Where the keys and mouse buttons pressed on the window go.
    void SetInput(ProjectorWindowInput* input) { m_input = input; }
    // Where the other programs' windows it comes back over (see
    // ShowingChanged) are found, asked at each look: the engine that made the
    // window may be handed them later. Without them it never looks.
    void SetLaunchedWindows(std::function<LaunchedWindows*()> launched) {
        m_launched = std::move(launched);
    }

    void PictureChanged(const QRegion& area, bool now) override;
    void MiniViewChanged() override {}

    // Follows what the engine publishes: whenever a screen, a clear or a
    // picture goes up on an unfrozen projector while another program's
    // window (one a launch moved there) covers the window, the window comes
    // back over it, without taking the keyboard; the program runs on behind.
    // Where a transition shows it, the window comes over the program before
    // the transition's first frame, once for each change published. What
    // went up and is not painted yet is painted then, before the rest of
    // the step.
    void ShowingChanged(const ProjectorShowing& now);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The window manager's close (Alt+F4, a close box) is refused: the
    // console would go on projecting into its mini view while the
    // congregation saw the desktop. The program hides the window itself.
    void closeEvent(QCloseEvent* event) override;

private:
    const ProjectorScene& m_scene;
    ProjectorWindowInput* m_input = nullptr;
    std::function<LaunchedWindows*()> m_launched;
    // Raises the window when another program's window covers it (a raise
    // asked of the window manager, which leaves the keyboard where it is).
    void ComeForward();

    // The screens and pictures put up so far, as last published.
    quint64 m_putUp = 0;
    // A transition's frames looked for another program's window since the
    // last change published.
    bool m_cameForward = false;
    // Changed since it was last painted: painted once what went up is
    // published.
    QRegion m_unpainted;
};
