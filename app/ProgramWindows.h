#pragma once

#include <QPointer>

class frmDisplayManager;
class frmQue;
class frmStartup;

// The program's main windows as its factories made them: the navigation
// window, the queue list editor and the live console. Start-up and the
// navigation window act on them through here. Each is there while the one
// its factory made last is loaded: a window being unloaded, or gone, is
// none, as it is for the window registry.
class ProgramWindows {
public:
    frmStartup* Navigation() const;
    frmQue* QueueEditor() const;
    frmDisplayManager* Console() const;

    // Each factory notes the window it has made.
    void SetNavigation(frmStartup* window);
    void SetQueueEditor(frmQue* window);
    void SetConsole(frmDisplayManager* window);

private:
    QPointer<frmStartup> m_navigation;
    QPointer<frmQue> m_queueEditor;
    QPointer<frmDisplayManager> m_console;
};
