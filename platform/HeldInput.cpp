#include "platform/HeldInput.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {
// While a modal box holds the operator's input elsewhere, how often the
// kept input looks whether its turn has come.
constexpr int kModalLookMs = 50;

QWidget* ModalBox() {
    return qobject_cast<QApplication*>(QCoreApplication::instance())
               ? QApplication::activeModalWidget()
               : nullptr;
}

bool IsKey(int type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

// A key's window may have gone during the step (a verse window that closes
// once it projected): the key goes where the keyboard is now, as if typed
// there after the step. A click on a window that went is lost with it.
QObject* Destination(QObject* receiver, int type) {
    if (!IsKey(type))
        return receiver;
    if (!receiver) {
        if (QWidget* focus = QApplication::focusWidget())
            return focus;
        return QGuiApplication::focusWindow();
    }
    if (auto* widget = qobject_cast<QWidget*>(receiver); widget && !widget->isVisible())
        return QApplication::focusWidget();
    if (auto* window = qobject_cast<QWindow*>(receiver); window && !window->isVisible())
        return QGuiApplication::focusWindow();
    return receiver;
}
} // namespace

HeldInput::HeldInput() = default;

HeldInput& HeldInput::Instance() {
    // Lives as long as the program: input may be kept at any time.
    static HeldInput* instance = new HeldInput;
    return *instance;
}

HeldInput::Hold::Hold(const QWidget* answering) {
    HeldInput& held = Instance();
    m_answeringBefore = held.m_answering;
    m_keptBefore = held.m_keptFrom;
    held.m_answering = answering;
    held.m_keptFrom = held.m_kept.size();
    held.Enter();
}

HeldInput::Hold::~Hold() {
    HeldInput& held = Instance();
    held.m_answering = m_answeringBefore;
    held.m_keptFrom = std::min(m_keptBefore, held.m_kept.size());
    held.Leave();
}

bool HeldInput::IsStartingInput(int type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

int HeldInput::Waiting() {
    return int(Instance().m_kept.size());
}

void HeldInput::DropKept() {
    HeldInput& held = Instance();
    held.m_kept.resize(std::min(held.m_keptFrom, held.m_kept.size()));
}

void HeldInput::Enter() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app && m_installedOn != app) {
        app->installEventFilter(this);
        m_installedOn = app;
    }
    ++m_depth;
}

void HeldInput::Leave() {
    if (--m_depth == 0)
        ReleaseWhenFree();
}

bool HeldInput::Answers(QObject* receiver) const {
    if (!m_answering)
        return false;
    if (auto* widget = qobject_cast<QWidget*>(receiver))
        return widget->window() == m_answering->window();
    if (auto* window = qobject_cast<QWindow*>(receiver))
        return window == m_answering->window()->windowHandle();
    return false;
}

bool HeldInput::ShouldHold(QObject* receiver, int type) const {
    QWidget* widget = qobject_cast<QWidget*>(receiver);
    QWindow* window = qobject_cast<QWindow*>(receiver);
    if (m_depth > 0)
        return (widget || window || type == QEvent::Shortcut) && !Answers(receiver);
    if ((!widget && !window) || QApplication::activePopupWidget())
        return false;
    QWidget* box = ModalBox();
    // Input that came after the kept input goes after it.
    if (!box)
        return !m_kept.empty();
    // The box takes its own input, and its children's.
    if (widget)
        return widget->window() != box && !box->isAncestorOf(widget);
    const QWindow* boxWindow = box->windowHandle();
    return !boxWindow || (window != boxWindow && !boxWindow->isAncestorOf(window));
}

bool HeldInput::eventFilter(QObject* watched, QEvent* event) {
    if (!IsStartingInput(event->type()))
        return false;
    if (!ShouldHold(watched, event->type())) {
        // Typed into a window that closed before the key's turn came: the
        // window system addressed it while the step ran.
        if (!qobject_cast<QWindow*>(watched))
            return false;
        QObject* to = Destination(watched, event->type());
        if (to == watched || !to)
            return false;
        QCoreApplication::sendEvent(to, event);
        return true;
    }
    m_kept.push_back({watched, event->type(), std::unique_ptr<QEvent>(event->clone())});
    if (m_depth == 0)
        ReleaseWhenFree();
    return true;
}

void HeldInput::ReleaseWhenFree() {
    if (m_kept.empty() || m_releaseDue)
        return;
    // A timer of the program's: it fires once the program is back at its
    // outermost level (the waits inside a step fire none), or in a box the
    // step shows, which then waits for the box to close.
    m_releaseDue = true;
    QTimer::singleShot(ModalBox() ? kModalLookMs : 0, this, [this] {
        m_releaseDue = false;
        if (m_depth > 0)
            return;
        if (ModalBox())
            ReleaseWhenFree();
        else
            Release();
    });
}

void HeldInput::Release() {
    // Posted in the order they came: anything that comes later is posted
    // after them, and a step they start that waits in its turn keeps them
    // again, still in that order.
    std::vector<Kept> kept;
    kept.swap(m_kept);
    m_keptFrom = 0;
    for (Kept& k : kept)
        if (QObject* to = Destination(k.receiver, k.type))
            QCoreApplication::postEvent(to, k.event.release());
}
