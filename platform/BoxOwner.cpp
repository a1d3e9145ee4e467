#include "platform/BoxOwner.h"

#include "platform/X11WindowList.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

const char* const ProjectorSide = "CanticoramaProjectorSide";
const char* const Placed = "CanticoramaPlacedOnOperatorMonitor";

// The window of ours the operator last worked in.
QPointer<QWidget>& lastWorkedIn() {
    static QPointer<QWidget> window;
    return window;
}

bool CanOwn(const QWidget* window) {
    return window && window->isWindow() && window->isVisible() &&
           !window->property("Unloading").toBool() && window->windowType() != Qt::SplashScreen &&
           window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip &&
           !BoxOwner::IsProjectorSide(window);
}

QWidget* WidgetOf(QWindow* window) {
    if (!window)
        return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window)
            return top;
    return nullptr;
}

// Centres a box without an owner on the operator's monitor as it shows: left
// to itself, Qt puts it on the monitor under the pointer, which may be the
// projector's.
class OperatorMonitorPlacement : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QWidget*>(watched);
        if (box && event->type() == QEvent::Show && !box->parentWidget()) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            if (screen) {
                QRect place = box->frameGeometry();
                place.moveCenter(screen->availableGeometry().center());
                box->move(place.topLeft());
            }
        }
        return false;
    }
};

} // namespace

void BoxOwner::Follow() {
    static bool following = false;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (following || !app)
        return;
    following = true;
    QObject::connect(app, &QGuiApplication::focusWindowChanged, app, [](QWindow* window) {
        if (QWidget* widget = WidgetOf(window); CanOwn(widget) && !widget->isModal())
            lastWorkedIn() = widget;
    });
    if (QWidget* active = QApplication::activeWindow(); CanOwn(active) && !active->isModal())
        lastWorkedIn() = active;
}

void BoxOwner::MarkProjectorSide(QWidget* window) {
    if (window)
        window->setProperty(ProjectorSide, true);
}

bool BoxOwner::IsProjectorSide(const QWidget* window) {
    return window && window->window()->property(ProjectorSide).toBool();
}

QWidget* BoxOwner::Window() {
    Follow();
    if (QWidget* active = QApplication::activeWindow(); CanOwn(active))
        return active;
    if (CanOwn(lastWorkedIn()))
        return lastWorkedIn();
    // Nothing of ours was worked in yet that is still up: any window of ours
    // the operator can see, so at least the box is on their monitor.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (CanOwn(top) && !top->isModal())
            return top;
    return nullptr;
}

void BoxOwner::CentreOnOperatorMonitor(QWidget* box) {
    if (!box || box->property(Placed).toBool())
        return;
    box->setProperty(Placed, true);
    box->installEventFilter(new OperatorMonitorPlacement(box));
}

BoxOwner::Return::Return() : Return(BoxOwner::Window()) {}

BoxOwner::Return::Return(QWidget* owner) : m_owner(owner) {}

BoxOwner::Return::~Return() {
    if (!m_owner || !CanOwn(m_owner))
        return;
    if (CanOwn(QApplication::activeWindow()))
        return; // the operator is in a window of ours already
    // Another program's window at the front (the mail program's message,
    // a launched program) keeps it: the operator went there. Only where
    // nothing has the front, as when the box's window went and the window
    // manager gave the focus to nobody, or where there is no window manager
    // to give it back at all, is the window the box belonged to made active.
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        const quint32 front = X11WindowList::ActiveWindow();
        // A window that is gone (the box itself, just closed) has no place.
        if (front != 0 && X11WindowList::PlacementOf(front)) {
            bool ours = false;
            for (QWidget* top : QApplication::topLevelWidgets())
                ours = ours || (top->internalWinId() && quint32(top->internalWinId()) == front);
            if (!ours)
                return;
        }
    }
    m_owner->activateWindow();
    m_owner->raise();
}
