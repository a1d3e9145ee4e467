/*
 * Answers from Qt's screen list, which is fetched anew on every call and not kept. A handle from
 * MonitorFromRect therefore suits MonitorInfo only while that list stays the same. Without a
 * QGuiApplication the list is empty: no monitors, null rectangles and handle 0.
 */
#include "projector/MonitorSource.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QList<QScreen*> Screens() {
    if (!qGuiApp)
        return {};
    return QGuiApplication::screens();
}
} // namespace

int MonitorSource::MonitorCount() {
    return int(Screens().size());
}

QRect MonitorSource::VirtualScreen() {
    // Uniting with a null rectangle gives the other one, so the origin is not drawn in when no
    // monitor covers it.
    QRect all;
    for (QScreen* screen : Screens())
        all = all.united(screen->geometry());
    return all;
}

qint32 MonitorSource::MonitorFromRect(const QRect& rect) {
    const QList<QScreen*> screens = Screens();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        // A rectangle across two monitors gets the one earlier in Qt's list, however small its
        // share there.
        if (screens[i]->geometry().intersects(rect))
            return qint32(i + 1);
    }
    return 0;
}

bool MonitorSource::MonitorInfo(qint32 handle, QRect* bounds, QRect* work) {
    const QList<QScreen*> screens = Screens();
    if (handle < 1 || handle > screens.size())
        return false;
    QScreen* screen = screens[handle - 1];
    *bounds = screen->geometry();
    *work = screen->availableGeometry();
    return true;
}

QSize MonitorSource::PrimaryScreenSize() {
    if (!qGuiApp || !QGuiApplication::primaryScreen())
        return {};
    return QGuiApplication::primaryScreen()->size();
}

MonitorSource& MonitorSource::Desktop() {
    static MonitorSource desktop;
    return desktop;
}
