#pragma once

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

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

    // What a launch knows of the program it started, to tell its windows
    // from the others: the process group it began (0: not known) and the
    // windows shown before it began.
    struct Launch {
        qint64 Group = 0;
        std::vector<quint32> Before;
    };
    // The windows shown now, topmost first; empty when that cannot be read.
    virtual std::vector<quint32> Shown();
    // A window of the launched program: the foreground window when it is
    // one, else the topmost one shown; 0 when none is.
    quint32 WindowOf(const Launch& launch);
    // Whether the window is the launched program's: the process it names is
    // one of the launch's group (or of its session, which a program may
    // leave its group for). A window that names no process, or any once
    // nothing of the group runs (the file was handed to a program already
    // running), counts when it came after the launch and is not this
    // program's. A window that was there before, brought forward meanwhile,
    // is never taken for it.
    virtual bool BelongsTo(quint32 id, const Launch& launch);
    // Whether a process of the launch's group still runs.
    static bool GroupRuns(qint64 group);
};
