#include "queue/MailProgramWait.h"

#include "core/frmProgress.h"

#include <QGuiApplication>
#include <QTimer>

MailProgramWait::MailProgramWait() {
    m_cursor.emplace();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    m_back.emplace();
    m_status = frmProgress::Load(m_back->Owner());
    // Closed by its own timer at the limit, should nothing end the wait.
    m_status->ShowStatus(StatusText(), LimitMs);
    m_status->SetCanceled(false);
    m_status->SetCancelVisible(true);
    // Active, so that Escape reaches its Cancel; the program stays the
    // active one, which the end of the wait below watches.
    m_status->activateWindow();
    m_status->raise();
    m_cancelLook.setInterval(50);
    connect(&m_cancelLook, &QTimer::timeout, this, [this] {
        if (m_status && m_status->Canceled())
            Cancel();
    });
    m_cancelLook.start();
    QTimer::singleShot(LimitMs, this, &MailProgramWait::End);
    // The program is without an active window for a moment as the box the
    // e-mail was asked from closes and the status line takes the front: only
    // a front the program has not taken back a while later is the mail
    // program's.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    QTimer::singleShot(FrontTakenMs, this, [this] {
                        if (QGuiApplication::applicationState() != Qt::ApplicationActive)
                            End();
                    });
            });
}

MailProgramWait::~MailProgramWait() {
    End();
}

void MailProgramWait::Cancel() {
    m_cancelled = true;
    if (m_stop)
        m_stop();
    End();
}

void MailProgramWait::End() {
    m_cancelLook.stop();
    m_cursor.reset();
    if (m_status && m_status->isVisible() && m_status->Info() == StatusText())
        m_status->Unload();
    m_status.clear();
    m_back.reset();
}
