#pragma once

#include <QRect>
#include <QString>
#include <memory>

class ForegroundWindows;
class LaunchedWindows;
class LaunchWatch;
class Launcher;
class Pacer;

// Starts a file as on the primary monitor (a program, script or desktop
// entry runs itself; a document opens with the program the desktop gives
// it) and, when the projector sits on a monitor of its own, moves the first
// window of what it started (by its process, never just any window that
// comes to the foreground) onto that monitor and maximises it there. An
// opener that ends with an error before a window came, one still running
// with no window when the wait is over (it is ended), or no window coming
// in the wait, is told to the operator in one message. The waits repaint the
// windows and hold the operator's keys and the program's timers until the
// launch is over (Pacer); the opener's end is looked for between the polls.
// Whether the file may be started at all is asked by the callers
// (QueuedFileLaunch::MayStart). A window moved onto the projector's monitor
// is noted in launched, for the projector window to come back over.
class ProjectorLaunch {
public:
    // Where the projector window stands when a launch starts.
    struct Projector {
        bool InitializedSuccessfuly = false;
        int ProjectorMonitorNumber = 1;
        // The projector window's place on the desktop, in pixels.
        QRect Place;
    };
    // What the console's slideshow mode tells a presentation's launch.
    struct Pointer {
        bool SlideshowMode = false;
        bool SlideshowControlVisible = false;
    };

    ProjectorLaunch(Launcher& launcher, Pacer& pacer, ForegroundWindows& windows,
                    LaunchedWindows& launched);

    // Any file: opened at once, its window moved to the projector window's
    // corner, 500 by 500 pixels, then maximised.
    void LaunchOtherProjDisplay(const QString& path, quint32 owner, const Projector& projector);
    // A presentation, opened with the verb ("Show" starts the slide show)
    // after a pause for the presentation program still closing; its window
    // takes the projector window's place, then is maximised.
    void LaunchPPTProjDisplay(const QString& path, const QString& verb, quint32 owner,
                              const Projector& projector, const Pointer& pointer);

    // "An error occurred trying to launch": the file could not be opened.
    static void ReportLaunchError(const QString& path);

    // Polling limits and pauses, in milliseconds.
    static constexpr int OtherPolls = 50, OtherPollMs = 200;
    static constexpr int PresentationPolls = 500, PresentationPollMs = 20;
    // After the moves: how long the window manager gets before each look at
    // the window, and how many times the moves are asked again.
    static constexpr int PlacementSettleMs = 400, PlacementRetries = 4;

private:
    struct Steps {
        int Polls, PollMs, AfterForeground, AfterNormal, BeforeMaximise;
    };
    // Steps 2 on: the file opened, then the move. nullptr when it could not
    // be opened (the operator was told).
    std::shared_ptr<LaunchWatch> Open(const QString& path, const QString& verb);
    // Waits for the started program's window while watching its opener;
    // either way it fails, the operator is told once.
    void MoveForeground(LaunchWatch& watch, const QString& path, quint32 owner,
                        const Projector& projector, const QRect& place, const Steps& steps);
    static void ReportNoWindow(const QString& path, int waitedMs);
    // Looks whether the window manager did as asked, asks again while it
    // has not, and tells the operator when it never does.
    void CheckPlacement(quint32 window, const Projector& projector, const QRect& place,
                        const Steps& steps);

    Launcher& m_launcher;
    Pacer& m_pacer;
    ForegroundWindows& m_windows;
    LaunchedWindows& m_launched;
};
