#pragma once

#include <QPointer>
#include <QString>

#include "platform/HeldInput.h"
#include "platform/WaitCursor.h"

class frmProgress;

// The wait while a help page goes to the desktop's browser: the hourglass
// and a status line at once. The keys and clicks given meanwhile, whichever
// of its waits (the desktop asked, the opener started) they came in, wait
// their turn and come after it, in order (keypad 0 clears then); but
// Escape, whose moment passed with the wait: on the window that asked for
// help it would close it (the navigation window's close ends the program).
class HelpWait {
public:
    HelpWait();
    ~HelpWait();
    HelpWait(const HelpWait&) = delete;
    HelpWait& operator=(const HelpWait&) = delete;
    static QString StatusText() { return QStringLiteral("Opening help..."); }

private:
    // Keeps what comes from the start to the end, to let it go after.
    HeldInput::Hold m_hold;
    WaitCursor m_cursor;
    QPointer<frmProgress> m_status;
};
