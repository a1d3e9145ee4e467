#include "core/HelpWait.h"

#include "core/frmProgress.h"
#include "platform/Pacer.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {
// Longer than any wait for help: the wait closes it itself.
constexpr int kStatusMs = 30000;
} // namespace

HelpWait::HelpWait() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    m_status = frmProgress::Load();
    m_status->ShowStatus(StatusText(), kStatusMs);
    // Seen before the asking and the opening take their time.
    m_status->repaint();
    Services::pacer().DoEvents();
}

HelpWait::~HelpWait() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // What was typed during the wait is still queued, or kept by its
    // pauses: it goes now.
    Services::pacer().DropInput();
    HeldInput::DropKept();
    if (m_status && m_status->isVisible() && m_status->Info() == StatusText())
        m_status->Unload();
}
