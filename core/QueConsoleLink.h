#pragma once

#include <QString>

class QWidget;

// What the queue list editor uses of the live console, which sits above it:
// stopping the sounds it plays, playing a queued sound clip, launching a
// queued program or presentation onto the projector monitor, and choosing the
// slide export resolution from that monitor. The editor is handed it when
// it is built.
class QueConsoleLink {
public:
    virtual ~QueConsoleLink() = default;
    virtual void StopPlayback() = 0;
    virtual void PlaySound(const QString& path) = 0;
    virtual void LaunchOtherProjDisplay(const QString& path, QWidget* owner) = 0;
    virtual void LaunchPPTProjDisplay(const QString& path, QWidget* owner) = 0;
    virtual void SlideResAutoDetect() = 0;
};
