/*
 * Lists windows in the order first noted, each looked up by linear search.
 */
#include "core/LaunchedWindowList.h"

#include <algorithm>

void LaunchedWindowList::Note(quint32 window) {
    if (window != 0 && std::find(m_noted.begin(), m_noted.end(), window) == m_noted.end())
        m_noted.push_back(window);
}
