#pragma once

#include <QtGlobal>
#include <vector>

// The windows of other programs that a launch moved onto the projector's
// monitor, for as long as they may stand over the projector window: the
// console's launches note them, the projector window reads them. The
// projector window looks for another program's window over it (a question
// to the X server) only while one is noted: at every transition of a
// service without a launched program that question would cost the step its
// time for nothing. A window no longer among the window manager's windows
// is taken off by the one who looks. The program keeps one list for its
// run and hands it to both.
class LaunchedWindows {
public:
    virtual ~LaunchedWindows() = default;
    // A launch moved the window there; 0 and a window noted already are
    // left out.
    virtual void Note(quint32 window) = 0;
    // The windows noted and not yet taken off; the one who looks takes off
    // those that are gone.
    virtual std::vector<quint32>& Noted() = 0;
};
