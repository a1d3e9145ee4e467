#include "core/ScreenSaver.h"

#include "platform/X11ScreenSaver.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QFileInfo>
#include <cstdio>

namespace {

quint32& Cookie() {
    static quint32 cookie = 0;
    return cookie;
}

bool& HeldThroughX() {
    static bool held = false;
    return held;
}

// Only a session bus that is there is used: asking for one that is not would
// start a bus of our own.
bool SessionBusPresent() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

const char* const kService = "org.freedesktop.ScreenSaver";
const char* const kPath = "/org/freedesktop/ScreenSaver";

} // namespace

namespace {
bool InhibitThroughService() {
    if (!SessionBusPresent())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusInterface saver(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                         QString::fromLatin1(kService), bus);
    if (!saver.isValid())
        return false;
    const QDBusReply<quint32> reply =
        saver.call(QStringLiteral("Inhibit"), QStringLiteral("Canticorama"),
                   QStringLiteral("Projecting a service"));
    if (!reply.isValid())
        return false;
    Cookie() = reply.value();
    return Cookie() != 0;
}
} // namespace

bool ScreenSaver::Inhibit() {
    if (Inhibited())
        return true;
    if (InhibitThroughService())
        return true;
    // A window manager alone (openbox) has no service: the X server's own
    // screen saver and power saving are what would blank the projector.
    if (X11ScreenSaver::Suspend()) {
        HeldThroughX() = true;
        return true;
    }
    std::fprintf(stderr, "Canticorama: the screen saver cannot be held off: the desktop has no "
                         "screen saver service (org.freedesktop.ScreenSaver) and the display no "
                         "screen saver or power saving extension.\n");
    return false;
}

void ScreenSaver::Release() {
    if (HeldThroughX()) {
        X11ScreenSaver::Resume();
        HeldThroughX() = false;
    }
    if (Cookie() == 0)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusInterface saver(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                             QString::fromLatin1(kService), bus);
        if (saver.isValid())
            saver.call(QStringLiteral("UnInhibit"), Cookie());
    }
    Cookie() = 0;
}

bool ScreenSaver::Inhibited() {
    return Cookie() != 0 || HeldThroughX();
}
