#include "core/HelpWait.h"

#include "core/frmProgress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

namespace {
// Longer than any wait for help: the wait closes it itself.
constexpr int kStatusMs = 30000;

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}
} // namespace

HelpWait::HelpWait() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QCoreApplication::instance()->installEventFilter(this);
    m_status = frmProgress::Load();
    m_status->ShowStatus(StatusText(), kStatusMs);
    // Seen before the asking and the opening take their time.
    m_status->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

HelpWait::~HelpWait() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // What was typed during the wait is still queued: it goes now, while
    // the filter holds it back.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(this);
    if (m_status && m_status->isVisible() && m_status->Info() == StatusText())
        m_status->Unload();
}

bool HelpWait::eventFilter(QObject* watched, QEvent* event) {
    if (IsUserInput(event->type()))
        return true;
    return QObject::eventFilter(watched, event);
}
