#pragma once

#include <QPointer>
#include <QString>

#include "platform/HeldInput.h"
#include "platform/WaitCursor.h"

class frmProgress;

// The wait while a help page goes to the desktop's browser: the hourglass
// and a status line at once, and the keys and clicks given meanwhile reach
// no window, whichever of its waits (the desktop asked, the opener started)
// they came in. Left queued, they would reach the window that asked for
// help once the wait is over, where Escape closes it (the navigation
// window's close ends the program).
class HelpWait {
public:
    HelpWait();
    ~HelpWait();
    HelpWait(const HelpWait&) = delete;
    HelpWait& operator=(const HelpWait&) = delete;
    static QString StatusText() { return QStringLiteral("Opening help..."); }

private:
    // Keeps what comes from the start to the end, to drop it.
    HeldInput::Hold m_hold;
    WaitCursor m_cursor;
    QPointer<frmProgress> m_status;
};
