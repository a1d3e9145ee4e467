#pragma once

#include <QFont>

class ProjectorScene;
struct ProjectorLook;

// How the projector window is laid out for its monitor: the scene's labels
// scaled from the design width, placed against the frame, and the window's
// own font.
class ProjectorWindowLayout {
public:
    // The message and information labels' fonts (and the message's width)
    // scaled from the design width to the monitor's.
    static void ScaleLabels(ProjectorScene& scene, double scale);
    // The message and title at the top inside the frame, the author under the
    // title, the copyright at the bottom.
    static void PlaceLabels(ProjectorScene& scene, qint16 frame, int monitorHeight);
    // The window's font: the look's song text font, Courier New when it
    // names none.
    static QFont WindowFont(const ProjectorLook& look);
};
