#pragma once

#include <QtGlobal>
#include <vector>

// The windows of other programs that a launch moved onto the projector's
// monitor, for as long as they may stand over the projector window. The
// projector window looks for another program's window over it (a question
// to the X server) only while one is noted: at every transition of a
// service without a launched program that question would cost the step its
// time for nothing. A window no longer among the window manager's windows
// is taken off by the one who looks.
class LaunchedWindows {
public:
    static void Note(quint32 window);
    // The windows noted and not yet taken off.
    static std::vector<quint32>& Noted();
};
