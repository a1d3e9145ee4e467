#pragma once

#include <QtGlobal>

class MonitorSource;

// The number of monitors the desktop reports, read once when the object is
// made: a monitor plugged in or out later changes the monitor list at its
// next refresh, not this count.
class clsDeskTop {
public:
    explicit clsDeskTop(MonitorSource& source);
    qint16 NumberMonitors() const { return m_numberMonitors; }

private:
    qint16 m_numberMonitors = 0;
};
