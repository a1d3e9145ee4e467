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
    // What was typed during the wait comes in its turn once the wait is
    // over, in the order it came: what the window system still has is
    // kept with the rest first. An Escape typed meanwhile was meant for
    // the wait or the page on its way: on the window that asked for help it
    // would close that window (the navigation window's close ends the
    // program), so its moment passed with the wait.
    Services::pacer().GatherInput();
    HeldInput::DropKept([](QKeyCombination pressed) { return pressed.key() == Qt::Key_Escape; });
    if (m_status && m_status->isVisible() && m_status->Info() == StatusText())
        m_status->Unload();
}
