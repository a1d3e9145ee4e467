#pragma once

#include "projector/MonitorSource.h"

#include <QList>

// Monitors laid out by the test: each with its bounds and work area. The
// handle of a monitor is its place in the list, from 1, so a test can tell
// the probe order from the list order.
class FakeMonitors : public MonitorSource {
public:
    struct Screen {
        QRect bounds;
        QRect work;
    };
    QList<Screen> screens;
    int reportedCount = -1; // -1: the number of screens
    QSize primarySize{1024, 768};
    int probes = 0;

    void Add(const QRect& bounds, const QRect& work = {}) {
        screens.append({bounds, work.isNull() ? bounds : work});
    }

    int MonitorCount() override { return reportedCount < 0 ? int(screens.size()) : reportedCount; }
    QRect VirtualScreen() override {
        QRect all;
        for (const Screen& s : screens)
            all = all.united(s.bounds);
        return all;
    }
    qint32 MonitorFromRect(const QRect& rect) override {
        ++probes;
        for (qsizetype i = 0; i < screens.size(); ++i) {
            if (screens[i].bounds.intersects(rect))
                return qint32(i + 1);
        }
        return 0;
    }
    bool MonitorInfo(qint32 handle, QRect* bounds, QRect* work) override {
        if (handle < 1 || handle > screens.size())
            return false;
        *bounds = screens[handle - 1].bounds;
        *work = screens[handle - 1].work;
        return true;
    }
    QSize PrimaryScreenSize() override { return primarySize; }
};
