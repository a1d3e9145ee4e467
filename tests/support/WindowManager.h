#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A window manager (openbox) on a test's X server, so that windows get
// frames, and are placed and moved as on a desktop.
class WindowManager {
public:
    WindowManager() = default;
    ~WindowManager();
    // Starts openbox on the display and waits until it manages the screen.
    // False (with ErrorString) when openbox is not installed, does not start
    // or does not take the screen within 30 seconds.
    bool Start(const QString& display);
    QString ErrorString() const { return m_error; }

private:
    QProcess m_manager;
    // Its own configuration and cache folders: the user's openbox settings
    // stay out of the tests.
    QTemporaryDir m_home;
    QString m_error;
};

class XvfbServer;

// A desktop for a test program: starts the X server with that screen and
// openbox on it, and points this process at it (DISPLAY, the xcb platform),
// before the program makes its QApplication. False, with error saying why,
// when either did not start.
bool StartDesktop(XvfbServer& server, WindowManager& manager, const QString& screen,
                  QString* error);

// The same desktop over two monitors, 1280x800 on the left and 1920x1080
// beside it (XvfbServer::SplitIntoTwoMonitors).
bool StartTwoMonitorDesktop(XvfbServer& server, WindowManager& manager, QString* error);
