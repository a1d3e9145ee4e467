#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include "platform/WaitCursor.h"

class frmProgress;

// The wait while xdg-email looks for the desktop's mail program, which on a
// desktop without one takes it many seconds before it says so: the hourglass
// and a status line, until End (xdg-email ended), until another program's
// window takes the front (the mail program's message window came up) or at
// the latest after LimitMs.
class MailProgramWait : public QObject {
public:
    static constexpr int LimitMs = 60000;
    MailProgramWait();
    ~MailProgramWait() override;
    static QString StatusText() { return QStringLiteral("Looking for the e-mail program..."); }
    void End();
    bool Waiting() const { return m_cursor.has_value(); }

private:
    std::optional<WaitCursor> m_cursor;
    QPointer<frmProgress> m_status;
};
