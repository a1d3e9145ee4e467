#pragma once

#include "projector/ProjectorShowing.h"

#include <QMetaObject>

class ConsoleReports;
class ProjectorShowingPublisher;

// The console's own marks of what the projector did, kept the way the
// console reads them until it reads the engine's published value itself:
// after a screen went up it is no longer the song changed since the last
// screen (unless the screen was a clear) and the mini view holds the engine's
// sketch again; once the song information lines are on the projector they
// have been shown for the song.
class ConsoleMarksRelay {
public:
    ConsoleMarksRelay(const ProjectorShowingPublisher& publisher, const ProjectorShowing& now,
                      ConsoleReports& console);
    ~ConsoleMarksRelay();
    ConsoleMarksRelay(const ConsoleMarksRelay&) = delete;
    ConsoleMarksRelay& operator=(const ConsoleMarksRelay&) = delete;

private:
    void Follow(const ProjectorShowing& now);

    ConsoleReports& m_console;
    ProjectorShowing m_before;
    QMetaObject::Connection m_connection;
};
