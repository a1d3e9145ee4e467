#include "platform/ForegroundWindows.h"

#include "platform/X11WindowList.h"

#include <QGuiApplication>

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
