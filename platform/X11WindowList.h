#pragma once

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

// The top-level windows of every program on the X server named by $DISPLAY,
// topmost first. Without an X server the list is empty.
class X11WindowList {
public:
    struct Window {
        quint32 id = 0;
        QString title;
        bool visible = false;
        bool minimised = false;
    };

    static std::vector<Window> TopLevelWindows();
    // Restores the window when minimised, raises it and asks the window
    // manager (when there is one) to activate it. False without an X server.
    static bool Activate(quint32 id);
    // Asks the window's program to close it, as a close box does: the
    // WM_DELETE_WINDOW message of the ICCCM, sent to the window itself (no
    // window manager needed). The program may ask its user first, or refuse.
    // False without an X server.
    static bool Close(quint32 id);

    // Whether a window manager that follows the EWMH conventions runs: only
    // then can the foreground window be read and another program's window be
    // moved and maximised.
    static bool WindowManagerRuns();
    // The foreground (active) window, 0 when there is none or no way to know.
    static quint32 ActiveWindow();
    // Asks the window manager to take the window out of its maximised state,
    // to place it at x, y with that size, and to maximise it. False without
    // an X server.
    static bool ShowNormal(quint32 id);
    static bool MoveTo(quint32 id, int x, int y, int width, int height);
    static bool Maximise(quint32 id);

    // Where a window stands as the window manager left it, to see whether it
    // acted on a request: the window's own area on the desktop (its frame
    // left out), whether _NET_WM_STATE holds both maximised states, and its
    // title. nullopt without an X server or for a window that is gone.
    struct Placement {
        QRect Area;
        bool Maximised = false;
        QString Title;
    };
    static std::optional<Placement> PlacementOf(quint32 id);

    // The windows the window manager manages (_NET_CLIENT_LIST_STACKING),
    // topmost first; empty without one.
    static std::vector<quint32> ClientWindows();
    // The process that says it owns the window (_NET_WM_PID), 0 when it
    // names none.
    static qint64 ProcessOf(quint32 id);
    // Whether a window of another program stands above the window (one of
    // this process's, managed by the window manager) and covers some of the
    // area, which is where the window stands. The program's running
    // companions (RunningCompanions) are the program's own, not another. False without a window
    // manager or when the window is not among its windows. Asked at a transition's first frame, it
    // goes over one connection kept for it, in one wait for the server. Given mayCover (windows
    // that may stand over the window), those of them no longer among the window manager's windows
    // are taken off it.
    static bool OtherProgramAbove(quint32 id, const QRect& area,
                                  std::vector<quint32>* mayCover = nullptr);

    // Takes the window off the screen at once (unmaps it), when it is the
    // process's (_NET_WM_PID names it): the process need not do anything,
    // and a stopped one cannot. Over the kept connection, sent before this
    // returns. False without an X server or for a window of another process.
    static bool UnmapOwnedBy(quint32 id, qint64 process);

    // A window that stands above another, as the server told of it.
    struct Above {
        bool viewable = false;
        // The process it names (_NET_WM_PID), 0 when none.
        qint64 process = 0;
        // Where it stands on the desktop; null where that could not be read.
        QRect place;
    };
    // OtherProgramAbove's answer, given what stands above the window: whether
    // a viewable one covers some of the area and names none of the
    // processes own (one naming no process is another program's).
    static bool OtherProgramCovers(const std::vector<Above>& above, const QRect& area,
                                   const std::vector<qint64>& own);
};
