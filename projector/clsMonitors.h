#pragma once

#include "projector/clsMonitor.h"

#include <QList>
#include <QString>
#include <memory>

class MonitorSource;

// The desktop's monitors, numbered from 1 in the order a probe of the virtual
// desktop finds them: rows of 640 x 480 cells from the top, left to right
// within a row, each probed at its centre. A monitor above the primary, or
// left of it in the same row, therefore comes first. A monitor smaller than a
// cell can lie between probe points and be missed.
class clsMonitors {
public:
    // Probes once.
    explicit clsMonitors(MonitorSource& source);

    int Count() const { return int(m_monitors.size()); }
    // Monitor number n (from 1); nullptr when there is none.
    std::shared_ptr<clsMonitor> Monitor(int number) const;
    // The key of entry n: the monitor handle in decimal.
    QString Key(int number) const;

    qint32 DesktopLeft() const;
    qint32 DesktopTop() const;
    qint32 DesktopWidth() const;
    qint32 DesktopHeight() const;

    // The monitor holding the point, 0 for none.
    qint32 GetMonitorFromXYPoint(qint32 x, qint32 y, qint32 flags) const;
    // Rebuilds the list; records handed out before stay as they were.
    void Refresh();

private:
    MonitorSource& m_source;
    QList<std::shared_ptr<clsMonitor>> m_monitors;
    QList<QString> m_keys;
};
