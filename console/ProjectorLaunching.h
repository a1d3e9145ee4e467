#pragma once

class QString;
class QWidget;

// The console's launches onto the projector monitor: the file is opened
// with its program, whose window is then moved onto the projector; owner is
// the window in the foreground now.
class ProjectorLaunching {
public:
    virtual ~ProjectorLaunching() = default;
    virtual void LaunchOtherProjDisplay(const QString& path, QWidget* owner) = 0;
    virtual void LaunchPPTProjDisplay(const QString& path, QWidget* owner) = 0;
};
