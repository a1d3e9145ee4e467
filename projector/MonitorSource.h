#pragma once

#include <QRect>
#include <QSize>

// What the desktop tells about its monitors. The base class asks Qt's
// screens (a monitor's handle is its place in Qt's screen list, from 1);
// tests derive their own to lay out monitors as they please.
class MonitorSource {
public:
    virtual ~MonitorSource() = default;

    // The number of monitors on the desktop; 0 when nothing is known of them.
    virtual int MonitorCount();
    // The bounding rectangle of all monitors.
    virtual QRect VirtualScreen();
    // The monitor a rectangle lies on, 0 when it lies on none.
    virtual qint32 MonitorFromRect(const QRect& rect);
    // A monitor's bounds and work area (the monitor less docked panels);
    // false for an unknown handle.
    virtual bool MonitorInfo(qint32 handle, QRect* bounds, QRect* work);
    virtual QSize PrimaryScreenSize();

    // The source over Qt's screens.
    static MonitorSource& Desktop();
};
