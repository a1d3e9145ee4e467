#pragma once

#include "projector/ProjectorShowing.h"

#include <QObject>

// The projector engine's one change signal: after each call that changed what
// the engine shows, Changed carries the new value. A call that changes
// nothing sends nothing; a call that runs others sends once, at its end.
class ProjectorShowingPublisher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void Changed(const ProjectorShowing& now);
};
