#include "tests/support/XvfbServer.h"

#include "tests/support/Waits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

XvfbServer::~XvfbServer() {
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(3000))
            m_server.kill();
        m_server.waitForFinished(3000);
    }
}

bool XvfbServer::Start(const QString& screen) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        m_error = QStringLiteral("Xvfb is not installed");
        return false;
    }
    // No auto-repeat: xdotool presses and releases a key as two requests,
    // and on a loaded machine it may be held up between them long enough for
    // the server to repeat the key into whichever window has the focus next
    // (a Return meant for a file dialog pressed the merge window's default
    // button hundreds of times).
    m_server.start(xvfb,
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), screen, QStringLiteral("-noreset"), QStringLiteral("-r"),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server.waitForStarted(EventTimeoutMs)) {
        m_error = m_server.errorString();
        return false;
    }
    QByteArray out;
    while (!out.contains('\n')) {
        if (!m_server.waitForReadyRead(EventTimeoutMs)) {
            m_error = QStringLiteral("Xvfb did not report its display");
            return false;
        }
        out += m_server.readAllStandardOutput();
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(out.trimmed());
    return true;
}

bool XvfbServer::SplitIntoTwoMonitors() {
    auto xrandr = [this](const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xrandr"), args);
        return p.waitForFinished(EventTimeoutMs) && p.exitCode() == 0;
    };
    return xrandr({QStringLiteral("--setmonitor"), QStringLiteral("LEFT"),
                   QStringLiteral("1280/338x800/211+0+0"), QStringLiteral("screen")}) &&
           xrandr({QStringLiteral("--setmonitor"), QStringLiteral("RIGHT"),
                   QStringLiteral("1920/508x1080/286+1280+0"), QStringLiteral("none")});
}

QProcessEnvironment XvfbServer::ProgramEnvironment(const QString& folder) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("CANTICORAMA_HOME"), QDir(folder).filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir(folder).filePath(QStringLiteral("runtime")));
    // No session bus, and none to start: without an address libdbus forks
    // "dbus-launch" from Qt's bus thread, and a child forked while another
    // thread holds the sanitizers' allocator lock hangs in its first malloc,
    // with the program's start waiting for it.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    return env;
}

QString XvfbServer::Run(const QString& program, const QStringList& args) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(EventTimeoutMs)) {
        p.kill();
        p.waitForFinished(3000);
        return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString XvfbServer::WaitForWindow(const QString& pattern, int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    do {
        const QString ids = Run(QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), pattern})
                                .trimmed();
        if (!ids.isEmpty())
            return ids.split(QLatin1Char('\n')).first();
        QThread::msleep(200);
    } while (clock.elapsed() < timeoutMs);
    return {};
}

QStringList XvfbServer::VisibleWindowNames(const QString& pattern) const {
    QStringList names;
    const QString ids =
        Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), pattern});
    for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names << Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}).trimmed();
    return names;
}

QImage XvfbServer::Screenshot(const QString& folder) const {
    const QString file = QDir(folder).filePath(QStringLiteral("screenshot.png"));
    QFile::remove(file);
    Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file});
    return QImage(file);
}
