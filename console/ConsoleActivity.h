#pragma once

#include "console/ChangeListeners.h"

#include <QString>
#include <functional>

// What the console is in the middle of: the activation step, which opens
// the console afresh, and a click in the play order window, which shows its
// entry as ">>" would without recording "Next full". A queue file handed
// over meanwhile waits until the console is idle.
class ConsoleActivity {
public:
    bool DoingActivate() const { return m_doingActivate; }
    void SetDoingActivate(bool doing);
    bool DoingPlayOrder() const { return m_doingPlayOrder; }
    void SetDoingPlayOrder(bool doing);

    // Set when the console was to open or close while a macro played: the
    // console is activated again as playback ends.
    bool ReactivateAfterMacro() const { return m_reactivateAfterMacro; }
    void SetReactivateAfterMacro();

    // The queue file the window opens once the console is idle: at once, or
    // at a tick of its 600 ms timer.
    const QString& QueListToLoad() const { return m_queListToLoad; }
    void SetQueListToLoad(const QString& path);
    // The waiting file, which then waits no more.
    QString TakeQueListToLoad();

    // Listeners hear of each change.
    void Watch(std::function<void()> listener) { m_listeners.Add(std::move(listener)); }

private:
    bool m_doingActivate = false;
    bool m_doingPlayOrder = false;
    bool m_reactivateAfterMacro = false;
    QString m_queListToLoad;
    ChangeListeners<> m_listeners;
};
