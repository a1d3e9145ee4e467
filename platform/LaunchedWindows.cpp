#include "platform/LaunchedWindows.h"

#include <algorithm>

std::vector<quint32>& LaunchedWindows::Noted() {
    static std::vector<quint32> noted;
    return noted;
}

void LaunchedWindows::Note(quint32 window) {
    std::vector<quint32>& noted = Noted();
    if (window != 0 && std::find(noted.begin(), noted.end(), window) == noted.end())
        noted.push_back(window);
}
