/*
 * Remembers three windows through QPointer and passes every read through Loaded, so a getter gives
 * null for a window never set, already deleted or marked as unloading.
 */
#include "app/ProgramWindows.h"

#include "app/frmStartup.h"
#include "console/frmDisplayManager.h"
#include "queue/frmQue.h"

namespace {

// A window unloaded is gone at once, though Qt deletes it a moment later.
template <class Window> Window* Loaded(const QPointer<Window>& window) {
    // QPointer becomes null only at deletion, so the property covers the time before; when it was
    // never set it reads as false.
    return window && !window->property("Unloading").toBool() ? window.data() : nullptr;
}

} // namespace

frmStartup* ProgramWindows::Navigation() const {
    return Loaded(m_navigation);
}

frmQue* ProgramWindows::QueueEditor() const {
    return Loaded(m_queueEditor);
}

frmDisplayManager* ProgramWindows::Console() const {
    return Loaded(m_console);
}

void ProgramWindows::SetNavigation(frmStartup* window) {
    m_navigation = window;
}

void ProgramWindows::SetQueueEditor(frmQue* window) {
    m_queueEditor = window;
}

void ProgramWindows::SetConsole(frmDisplayManager* window) {
    m_console = window;
}
