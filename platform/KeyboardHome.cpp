#include "platform/KeyboardHome.h"

#include "platform/BoxOwner.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {
// How often the keyboard is looked at while it is watched: the window
// manager's answer may set no focus event off in the program at all.
constexpr int LookAgainMs = 150;
} // namespace

KeyboardHome::KeyboardHome(QWidget& home) : QObject(&home), m_home(&home) {
    m_again.setInterval(LookAgainMs);
    connect(&m_again, &QTimer::timeout, this, [this] { Look(); });
    // The window managers of X hand the keyboard on as they please; where
    // the platform itself keeps the active window (offscreen, Wayland's
    // compositor asked by Qt) nothing is looked after.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app && QGuiApplication::platformName() == QLatin1String("xcb")) {
        app->installEventFilter(this);
        m_focus = connect(app, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
            if (!now && m_again.isActive())
                Look();
        });
    }
}

KeyboardHome::~KeyboardHome() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    disconnect(m_focus);
}

bool KeyboardHome::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched != m_home && watched->isWidgetType()) {
        const auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->windowType() != Qt::Popup &&
            window->windowType() != Qt::ToolTip && !BoxOwner::IsProjectorSide(window))
            Watch();
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardHome::Watch() {
    m_since.start();
    m_again.start();
}

void KeyboardHome::Look() {
    if (!m_since.isValid() || m_since.elapsed() > WatchMs) {
        m_again.stop();
        return;
    }
    QWidget* home = m_home;
    if (!home || !home->isVisible() || home->isMinimized())
        return;
    // A box of ours coming up takes the keyboard itself.
    if (QApplication::activeModalWidget())
        return;
    if (const QWidget* active = QApplication::activeWindow();
        active && active->isVisible() && !active->property("Unloading").toBool())
        return;
    // Its end makes the home window active unless another program took the
    // front.
    const BoxOwner::Return back(home);
}
