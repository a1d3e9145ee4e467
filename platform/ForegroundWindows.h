#pragma once

#include <QRect>
#include <QString>
#include <optional>

// The windows of other programs as a launch onto the projector monitor sees
// them: which window is in the foreground, and the moves that put it on
// another monitor. The program's default works through the X window manager
// (X11WindowList); tests use their own.
class ForegroundWindows {
public:
    virtual ~ForegroundWindows() = default;
    // Whether windows of other programs can be read and moved at all: not
    // under Wayland, nor without a window manager.
    virtual bool CanMoveWindows();
    // The foreground window's id, 0 when unknown.
    virtual quint32 Foreground();
    virtual void ShowNormal(quint32 id);
    virtual void Move(quint32 id, const QRect& place);
    virtual void ShowMaximised(quint32 id);

    // Where the window stands now, to see whether the window manager acted
    // on the moves: its area on the desktop, whether it is maximised, its
    // title. nullopt when that cannot be read (the moves are then trusted).
    struct Placement {
        QRect Area;
        bool Maximised = false;
        QString Title;
    };
    virtual std::optional<Placement> PlacementOf(quint32 id);
};
