/*
 * Keeps the console's state flags and waiting queue file, notifying the listeners after each
 * setter has stored its value, even an unchanged one.
 */
#include "console/ConsoleActivity.h"

void ConsoleActivity::SetDoingActivate(bool doing) {
    m_doingActivate = doing;
    m_listeners.Notify();
}

void ConsoleActivity::SetDoingPlayOrder(bool doing) {
    m_doingPlayOrder = doing;
    m_listeners.Notify();
}

void ConsoleActivity::SetReactivateAfterMacro() {
    m_reactivateAfterMacro = true;
    m_listeners.Notify();
}

void ConsoleActivity::SetQueListToLoad(const QString& path) {
    m_queListToLoad = path;
    m_listeners.Notify();
}

QString ConsoleActivity::TakeQueListToLoad() {
    // Copied and cleared before notifying, so listeners already find no file waiting.
    const QString path = m_queListToLoad;
    m_queListToLoad.clear();
    m_listeners.Notify();
    return path;
}
