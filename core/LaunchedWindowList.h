#pragma once

#include "core/LaunchedWindows.h"

// The launched windows noted, as a list kept in memory: the program's one,
// and a test's.
class LaunchedWindowList : public LaunchedWindows {
public:
    void Note(quint32 window) override;
    std::vector<quint32>& Noted() override { return m_noted; }

private:
    std::vector<quint32> m_noted;
};
