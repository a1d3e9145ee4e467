#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <optional>

#include "platform/BoxOwner.h"
#include "platform/Launcher.h"
#include "platform/WaitCursor.h"

class frmProgress;

// The wait while xdg-email looks for the desktop's mail program, which on a
// desktop without one takes it many seconds before it says so: the hourglass
// and a status line with Cancel, until End (xdg-email ended), until another
// program's window takes the front (the mail program's message window came
// up) or at the latest after LimitMs. Cancel (Escape on the wait) ends what
// was started for the mail and the wait, and nothing more is said.
class MailProgramWait : public QObject {
public:
    static constexpr int LimitMs = 60000;
    // How long another program's window must keep the front to end the wait.
    static constexpr int FrontTakenMs = 1000;
    MailProgramWait();
    ~MailProgramWait() override;
    static QString StatusText() { return QStringLiteral("Looking for the e-mail program..."); }
    // What Cancel ends.
    void SetStop(Launcher::Stop stop) { m_stop = std::move(stop); }
    void End();
    bool Waiting() const { return m_cursor.has_value(); }
    // The user cancelled: the end of what was started is no news to them.
    bool Cancelled() const { return m_cancelled; }

private:
    void Cancel();

    std::optional<WaitCursor> m_cursor;
    // The window the e-mail was asked from is the active one again after
    // the wait, unless the mail program's window took the front.
    std::optional<BoxOwner::Return> m_back;
    QPointer<frmProgress> m_status;
    Launcher::Stop m_stop;
    bool m_cancelled = false;
    // The status window only raises a flag for Cancel; it is looked at
    // this often.
    QTimer m_cancelLook;
};
