#pragma once

#include <QProcess>
#include <QString>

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
    QString ErrorString() const { return m_error; }

private:
    QProcess m_server;
    QString m_display;
    QString m_error;
};
