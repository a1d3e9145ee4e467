#include "queue/MailProgramWait.h"

#include "core/frmProgress.h"

#include <QGuiApplication>
#include <QTimer>

MailProgramWait::MailProgramWait() {
    m_cursor.emplace();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    m_status = frmProgress::Load();
    // Closed by its own timer at the limit, should nothing end the wait.
    m_status->ShowStatus(StatusText(), LimitMs);
    QTimer::singleShot(LimitMs, this, &MailProgramWait::End);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    End();
            });
}

MailProgramWait::~MailProgramWait() {
    End();
}

void MailProgramWait::End() {
    m_cursor.reset();
    if (m_status && m_status->isVisible() && m_status->Info() == StatusText())
        m_status->Unload();
    m_status.clear();
}
