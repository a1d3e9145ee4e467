#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

// A private X server for the tests that need a real one. Started with
// -displayfd so that it never takes a display number someone else holds.
class XvfbServer {
public:
    XvfbServer() = default;
    ~XvfbServer();
    // False (with ErrorString) when Xvfb is not installed or did not start.
    bool Start(const QString& screen = QStringLiteral("1920x1080x24"));
    // Splits the screen into two monitors, 1280x800 on the left and 1920x1080
    // beside it (the screen must be at least 3200x1080).
    bool SplitIntoTwoMonitors();
    QString Display() const { return m_display; }
    // The server's process, for a test that ends it as a desktop's end does.
    qint64 ProcessId() const { return m_server.processId(); }

    // The environment of a program started on this display with the xcb
    // platform: its program folder is folder/home and its runtime folder
    // folder/runtime, and no session bus of the user's reaches it.
    QProcessEnvironment ProgramEnvironment(const QString& folder) const;
    // Runs an X client (xdotool, xset, import...) on this display and
    // returns its standard output; "" when it did not end within 30 seconds.
    QString Run(const QString& program, const QStringList& args) const;
    // The first visible window whose name matches the pattern (xdotool's
    // regular expressions), waiting up to timeoutMs; "" when none came.
    QString WaitForWindow(const QString& pattern, int timeoutMs) const;
    // The names of the visible windows whose name matches the pattern.
    QStringList VisibleWindowNames(const QString& pattern = QStringLiteral(".")) const;
    // The whole screen as it is now, through a picture file in folder.
    QImage Screenshot(const QString& folder) const;
    QString ErrorString() const { return m_error; }

private:
    QProcess m_server;
    QString m_display;
    QString m_error;
};
