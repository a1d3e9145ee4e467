#include "tests/support/WindowManager.h"

#include "tests/support/Waits.h"
#include "tests/support/XvfbServer.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>
#include <xcb/xcb.h>

namespace {

// True once a window manager has announced itself on the display's root
// window (_NET_SUPPORTING_WM_CHECK), as an EWMH manager does when it has
// taken over the screen.
bool ManagerRunning(const QString& display) {
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    bool running = false;
    if (!xcb_connection_has_error(connection)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            xcb_get_property_reply_t* property = xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
                nullptr);
            running = property && xcb_get_property_value_length(property) == 4;
            free(property);
        }
        free(atom);
    }
    xcb_disconnect(connection);
    return running;
}

// True once the manager maps a window of ours: a manager announces itself
// before it has finished starting (its theme and fonts may take seconds on a
// fresh system), and a window shown before then stays unmapped.
bool ManagerMapsWindows(const QString& display, const QElapsedTimer& clock, qint64 limitMs) {
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    bool mapped = false;
    if (!xcb_connection_has_error(connection)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_window_t probe = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 8, 8, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(connection, probe);
        xcb_flush(connection);
        // A request to map the window that reaches the manager while it is
        // still starting can be lost; it is asked again every few seconds
        // (mapping a window twice does nothing more).
        QElapsedTimer sinceAsked;
        sinceAsked.start();
        while (!mapped && clock.elapsed() < limitMs) {
            if (sinceAsked.elapsed() > 3000) {
                xcb_unmap_window(connection, probe);
                xcb_map_window(connection, probe);
                xcb_flush(connection);
                sinceAsked.restart();
            }
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, probe), nullptr);
            mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
            if (!mapped)
                QThread::msleep(50);
        }
        xcb_destroy_window(connection, probe);
        xcb_flush(connection);
    }
    xcb_disconnect(connection);
    return mapped;
}

} // namespace

WindowManager::~WindowManager() {
    if (m_manager.state() != QProcess::NotRunning) {
        m_manager.terminate();
        if (!m_manager.waitForFinished(3000))
            m_manager.kill();
        m_manager.waitForFinished(3000);
    }
}

bool WindowManager::Start(const QString& display) {
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty()) {
        m_error = QStringLiteral("openbox is not installed");
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_manager.setProcessEnvironment(env);
    m_manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_manager.start(openbox, {QStringLiteral("--sm-disable")});
    if (!m_manager.waitForStarted(EventTimeoutMs)) {
        m_error = QStringLiteral("openbox did not start: ") + m_manager.errorString();
        return false;
    }
    // A first start on a fresh system, with other tests starting their own
    // servers beside it, is the slowest the manager gets: it has twice the
    // usual limit to be up and mapping windows.
    const qint64 limitMs = 2 * EventTimeoutMs;
    QElapsedTimer clock;
    clock.start();
    bool announced = false;
    while (!announced && clock.elapsed() < limitMs) {
        announced = ManagerRunning(display);
        if (!announced && m_manager.waitForFinished(100)) {
            m_error =
                QStringLiteral("openbox ended at once (exit code %1)").arg(m_manager.exitCode());
            return false;
        }
    }
    if (!announced) {
        m_error = QStringLiteral("openbox did not take over the screen within %1 seconds")
                      .arg(limitMs / 1000);
        return false;
    }
    const qint64 announcedAfter = clock.elapsed();
    if (ManagerMapsWindows(display, clock, limitMs))
        return true;
    m_error = QStringLiteral("openbox took over the screen after %1 ms but mapped no window "
                             "within %2 seconds (it is %3)")
                  .arg(announcedAfter)
                  .arg(limitMs / 1000)
                  .arg(m_manager.state() == QProcess::Running ? QStringLiteral("still running")
                                                              : QStringLiteral("gone"));
    return false;
}

bool StartDesktop(XvfbServer& server, WindowManager& manager, const QString& screen,
                  QString* error) {
    if (server.Start(screen) && manager.Start(server.Display())) {
        qputenv("DISPLAY", server.Display().toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }
    *error = !server.ErrorString().isEmpty()    ? server.ErrorString()
             : !manager.ErrorString().isEmpty() ? manager.ErrorString()
                                                : QStringLiteral("no X server");
    return false;
}

bool StartTwoMonitorDesktop(XvfbServer& server, WindowManager& manager, QString* error) {
    if (!StartDesktop(server, manager, QStringLiteral("3200x1080x24"), error))
        return false;
    if (server.SplitIntoTwoMonitors())
        return true;
    *error = QStringLiteral("The screen could not be split into two monitors.");
    return false;
}
