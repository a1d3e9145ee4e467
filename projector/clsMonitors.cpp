#include "projector/clsMonitors.h"

#include "projector/MonitorSource.h"

#include <algorithm>

namespace {
constexpr qint32 CellWidth = 640;
constexpr qint32 CellHeight = 480;
} // namespace

clsMonitors::clsMonitors(MonitorSource& source) : m_source(source) {
    Refresh();
}

std::shared_ptr<clsMonitor> clsMonitors::Monitor(int number) const {
    if (number < 1 || number > m_monitors.size())
        return nullptr;
    return m_monitors[number - 1];
}

QString clsMonitors::Key(int number) const {
    if (number < 1 || number > m_keys.size())
        return {};
    return m_keys[number - 1];
}

qint32 clsMonitors::DesktopLeft() const {
    return m_source.VirtualScreen().left();
}

qint32 clsMonitors::DesktopTop() const {
    return m_source.VirtualScreen().top();
}

qint32 clsMonitors::DesktopWidth() const {
    return m_source.VirtualScreen().width();
}

qint32 clsMonitors::DesktopHeight() const {
    return m_source.VirtualScreen().height();
}

qint32 clsMonitors::GetMonitorFromXYPoint(qint32 x, qint32 y, qint32 flags) const {
    Q_UNUSED(flags); // only "no monitor gives 0" is ever asked for
    return m_source.MonitorFromRect(QRect(x, y, 1, 1));
}

void clsMonitors::Refresh() {
    m_monitors.clear();
    m_keys.clear();
    if (m_source.MonitorCount() == 0) {
        // Nothing known of the monitors: the primary screen stands for all.
        const QSize size = m_source.PrimaryScreenSize();
        auto monitor = std::make_shared<clsMonitor>();
        monitor->SetRight(size.width());
        monitor->SetBottom(size.height());
        monitor->SetWorkRight(size.width());
        monitor->SetWorkBottom(size.height());
        monitor->SetWidth(size.width());
        monitor->SetHeight(size.height());
        m_monitors.append(monitor);
        m_keys.append(QStringLiteral("0"));
        return;
    }
    const qint32 left = DesktopLeft();
    const qint32 top = DesktopTop();
    // The limits are the desktop's width and height; with the primary monitor
    // at the origin they reach past the right and bottom edges. Where the
    // coordinates put every monitor right of or below the origin, the edges
    // themselves are the limits, so that no monitor is left unprobed.
    const qint32 xLimit = std::max(DesktopWidth(), left + DesktopWidth());
    const qint32 yLimit = std::max(DesktopHeight(), top + DesktopHeight());
    for (qint32 y = top; y <= yLimit; y += CellHeight) {
        for (qint32 x = left; x <= xLimit; x += CellWidth) {
            const qint32 handle = GetMonitorFromXYPoint(x + CellWidth / 2, y + CellHeight / 2, 0);
            const QString key = QString::number(handle);
            if (handle == 0 || m_keys.contains(key))
                continue;
            QRect bounds;
            QRect work;
            if (!m_source.MonitorInfo(handle, &bounds, &work))
                continue;
            auto monitor = std::make_shared<clsMonitor>();
            monitor->SetHandle(handle);
            monitor->SetLeft(bounds.left());
            monitor->SetTop(bounds.top());
            monitor->SetRight(bounds.left() + bounds.width());
            monitor->SetBottom(bounds.top() + bounds.height());
            monitor->SetWorkLeft(work.left());
            monitor->SetWorkTop(work.top());
            monitor->SetWorkRight(work.left() + work.width());
            monitor->SetWorkBottom(work.top() + work.height());
            monitor->SetHeight(monitor->Bottom() - monitor->Top());
            monitor->SetWidth(monitor->Right() - monitor->Left());
            m_monitors.append(monitor);
            m_keys.append(key);
        }
    }
}
