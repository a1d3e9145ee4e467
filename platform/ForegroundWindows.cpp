#include "platform/ForegroundWindows.h"

#include "platform/X11WindowList.h"

#include <QGuiApplication>
#include <algorithm>
#include <csignal>
#include <unistd.h>

bool ForegroundWindows::CanMoveWindows() {
    if (QGuiApplication::platformName() == QStringLiteral("wayland"))
        return false;
    return X11WindowList::WindowManagerRuns();
}

quint32 ForegroundWindows::Foreground() {
    return X11WindowList::ActiveWindow();
}

void ForegroundWindows::ShowNormal(quint32 id) {
    X11WindowList::ShowNormal(id);
}

void ForegroundWindows::Move(quint32 id, const QRect& place) {
    X11WindowList::MoveTo(id, place.x(), place.y(), place.width(), place.height());
}

void ForegroundWindows::ShowMaximised(quint32 id) {
    X11WindowList::Maximise(id);
}

std::optional<ForegroundWindows::Placement> ForegroundWindows::PlacementOf(quint32 id) {
    if (QGuiApplication::platformName() == QStringLiteral("wayland"))
        return std::nullopt;
    const std::optional<X11WindowList::Placement> read = X11WindowList::PlacementOf(id);
    if (!read)
        return std::nullopt;
    return Placement{read->Area, read->Maximised, read->Title};
}

std::vector<quint32> ForegroundWindows::Shown() {
    if (QGuiApplication::platformName() == QStringLiteral("wayland"))
        return {};
    return X11WindowList::ClientWindows();
}

quint32 ForegroundWindows::WindowOf(const Launch& launch) {
    if (const quint32 front = Foreground(); front && BelongsTo(front, launch))
        return front;
    for (const quint32 id : Shown())
        if (BelongsTo(id, launch))
            return id;
    return 0;
}

bool ForegroundWindows::BelongsTo(quint32 id, const Launch& launch) {
    if (id == 0)
        return false;
    const qint64 process = X11WindowList::ProcessOf(id);
    if (process == ::getpid())
        return false;
    // Nothing to match it by, or the opener handed the file to a program
    // already running (whose window is of another group): only a window
    // that was not there before can be the launch's.
    if (process == 0 || launch.Group <= 0 || !GroupRuns(launch.Group))
        return std::find(launch.Before.begin(), launch.Before.end(), id) == launch.Before.end();
    const pid_t pid = pid_t(process);
    return ::getpgid(pid) == pid_t(launch.Group) || ::getsid(pid) == pid_t(launch.Group);
}

bool ForegroundWindows::GroupRuns(qint64 group) {
    return group > 0 && ::kill(-pid_t(group), 0) == 0;
}
