#include "console/ProjectorLaunch.h"

#include "core/LaunchWatch.h"
#include "core/LaunchedWindows.h"
#include "core/QueuedFileLaunch.h"
#include "platform/ForegroundWindows.h"
#include "platform/HeldInput.h"
#include "platform/Launcher.h"
#include "platform/Pacer.h"
#include "platform/ProgramEnd.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/WaitCursor.h"

#include <QFileInfo>
#include <optional>

namespace {
// Said once a run: where windows cannot be moved the launched program stays
// where it opened, and the operator should know why.
bool toldCannotMove = false;
} // namespace

ProjectorLaunch::ProjectorLaunch(Launcher& launcher, Pacer& pacer, ForegroundWindows& windows,
                                 LaunchedWindows& launched)
    : m_launcher(launcher), m_pacer(pacer), m_windows(windows), m_launched(launched) {}

std::shared_ptr<LaunchWatch> ProjectorLaunch::Open(const QString& path, const QString& verb) {
    // "Show" starts the slide show at once; "Open" (or anything else)
    // starts the file as the primary monitor's launches do.
    if (std::shared_ptr<LaunchWatch> watch =
            QueuedFileLaunch::StartPresentation(m_launcher, path, verb, m_windows))
        return watch;
    ReportLaunchError(path);
    return nullptr;
}

void ProjectorLaunch::ReportLaunchError(const QString& path) {
    Services::prompter().MsgBox(QStringLiteral("An error occurred trying to launch ") +
                                    QFileInfo(path).fileName() + QStringLiteral(" ."),
                                vbExclamation | vbOKOnly, QStringLiteral("Error!"));
}

void ProjectorLaunch::LaunchOtherProjDisplay(const QString& path, quint32 owner,
                                             const Projector& projector) {
    // The wait for the window leaves our projector alone: Clear all blanks
    // it meanwhile.
    const HeldInput::ProjectorFree clearAtHand;
    const std::shared_ptr<LaunchWatch> watch = Open(path, QStringLiteral("Open"));
    if (!watch)
        return;
    const QRect corner(projector.Place.topLeft(), QSize(500, 500));
    MoveForeground(*watch, path, owner, projector, corner,
                   {OtherPolls, OtherPollMs, 1500, 200, 200});
}

// Without the presentation program's automation (never here) the launch
// gives it three more seconds before it looks for its window.
void ProjectorLaunch::LaunchPPTProjDisplay(const QString& path, const QString& verb, quint32 owner,
                                           const Projector& projector, const Pointer& pointer) {
    const HeldInput::ProjectorFree clearAtHand;
    {
        std::optional<WaitCursor> hourglass;
        if (!pointer.SlideshowMode || pointer.SlideshowControlVisible)
            hourglass.emplace();
        m_pacer.Sleep(2000);
    }
    // The program began to end in the pause: nothing is started.
    if (ProgramEnd::Requested())
        return;
    const std::shared_ptr<LaunchWatch> watch = Open(path, verb);
    if (!watch)
        return;
    if (!projector.InitializedSuccessfuly || projector.ProjectorMonitorNumber <= 1)
        return;
    m_pacer.Sleep(3000);
    MoveForeground(*watch, path, owner, projector, projector.Place,
                   {PresentationPolls, PresentationPollMs, 0, 50, 50});
}

void ProjectorLaunch::MoveForeground(LaunchWatch& watch, const QString& path, quint32 owner,
                                     const Projector& projector, const QRect& place,
                                     const Steps& steps) {
    if (!projector.InitializedSuccessfuly || projector.ProjectorMonitorNumber <= 1)
        return;
    if (!m_windows.CanMoveWindows()) {
        if (!toldCannotMove) {
            toldCannotMove = true;
            Services::prompter().MsgBox(
                QStringLiteral("The program was started, but this desktop does not let "
                               "Canticorama move it onto the projector's monitor. It stays "
                               "where it opened."),
                vbInformation | vbOKOnly);
        }
        return;
    }
    // Watched for as long as the window is waited for: an opener that gives
    // up meanwhile is told at once (the wait then ends), not as a window that
    // never came.
    watch.HoldOpen();
    // The first window of what the launch started; another program's window
    // that comes forward meanwhile is not taken for it. Seen only at the
    // last poll, it is too late.
    quint32 window = 0;
    int polls = 0;
    while (!window && polls < steps.Polls && !watch.Failed() && !ProgramEnd::Requested()) {
        window = m_windows.WindowOf(watch.Launched());
        if (window == owner)
            window = 0;
        // An end after its window came is the program's own affair.
        if (window)
            watch.Close();
        m_pacer.Sleep(steps.PollMs);
        // The wait runs none of the program's watching: the opener's end is
        // looked for here.
        m_launcher.LookAtWatched();
        ++polls;
    }
    // The program is ending: the started program stays where it opened,
    // and nothing more is asked of the window manager or said.
    if (ProgramEnd::Requested()) {
        watch.Close();
        return;
    }
    if (watch.Failed())
        return;
    if (!window || polls >= steps.Polls) {
        // What still runs with no window of it hangs: ended, and said so.
        if (!watch.EndIfHung(m_windows))
            ReportNoWindow(path, steps.Polls * steps.PollMs);
        return;
    }
    // From now on the window may stand over the projector window, which
    // comes back over it as the next screen goes up.
    m_launched.Note(window);
    if (steps.AfterForeground > 0)
        m_pacer.Sleep(steps.AfterForeground);
    m_windows.ShowNormal(window);
    m_pacer.Sleep(steps.AfterNormal);
    m_windows.Move(window, place);
    m_pacer.Sleep(steps.BeforeMaximise);
    m_windows.ShowMaximised(window);
    CheckPlacement(window, projector, place, steps);
}

// The operator would otherwise look at an empty projector, not knowing
// whether to wait on.
void ProjectorLaunch::ReportNoWindow(const QString& path, int waitedMs) {
    Services::prompter().MsgBox(
        QStringLiteral("No window of %1 came to the front within %2 seconds, so it was not "
                       "moved onto the projector's monitor.\r\nIf its program opens it later, "
                       "move its window there yourself; if nothing opens, open the file from "
                       "the file manager to see what is wrong.")
            .arg(QFileInfo(path).fileName())
            .arg(waitedMs / 1000),
        vbExclamation | vbOKOnly, QStringLiteral("Window not moved!"));
}

// A window manager may let a move or a maximise go unheeded (openbox now and
// then does, with a window that is still mapping), which would leave a
// presentation on the operator's screen in the middle of a service.
void ProjectorLaunch::CheckPlacement(quint32 window, const Projector& projector, const QRect& place,
                                     const Steps& steps) {
    if (!m_windows.PlacementOf(window))
        return;
    const auto onProjector = [&projector](const ForegroundWindows::Placement& p) {
        return projector.Place.contains(p.Area.center());
    };
    QString title;
    for (int look = 0;; ++look) {
        m_pacer.Sleep(PlacementSettleMs);
        if (ProgramEnd::Requested())
            return;
        const std::optional<ForegroundWindows::Placement> now = m_windows.PlacementOf(window);
        // Gone (the program closed it): nothing to put right.
        if (!now)
            return;
        title = now->Title;
        if (onProjector(*now) && now->Maximised)
            return;
        if (look == PlacementRetries)
            break;
        if (!onProjector(*now)) {
            m_windows.ShowNormal(window);
            m_pacer.Sleep(steps.AfterNormal);
            m_windows.Move(window, place);
            m_pacer.Sleep(steps.BeforeMaximise);
        }
        m_windows.ShowMaximised(window);
    }
    Services::prompter().MsgBox(
        QStringLiteral("The window manager did not move %1 onto the projector's monitor.")
            .arg(title.isEmpty() ? QStringLiteral("the started program's window")
                                 : QString(QLatin1Char('"') + title + QLatin1Char('"'))),
        vbExclamation | vbOKOnly, QStringLiteral("Window not moved!"));
}
