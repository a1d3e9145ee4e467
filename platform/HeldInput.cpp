#include "platform/HeldInput.h"

#include <QApplication>
#include <QEvent>
#include <QProcess>
#include <QSocketNotifier>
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

// Whether the input goes to the box or one of its children.
// A popup (a line edit's completer list, a combo box's list) opens over the
// box and is the box's while it shows: it has no parent to tell so.
bool InBox(const QWidget* box, const QObject* receiver) {
    if (const auto* widget = qobject_cast<const QWidget*>(receiver))
        return widget->window() == box || box->isAncestorOf(widget) ||
               widget->window()->windowType() == Qt::Popup;
    const auto* window = qobject_cast<const QWindow*>(receiver);
    if (window && window->type() == Qt::Popup)
        return true;
    const QWindow* boxWindow = box->windowHandle();
    return window && boxWindow && (window == boxWindow || boxWindow->isAncestorOf(window));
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
    if (--m_depth > 0)
        return;
    // What they have to say comes at the program's next turn; a wait before
    // then silences them again.
    std::vector<QPointer<QSocketNotifier>> paused;
    paused.swap(m_paused);
    for (const QPointer<QSocketNotifier>& notifier : paused)
        if (notifier)
            notifier->setEnabled(true);
    ReleaseWhenFree();
}

bool HeldInput::PauseSocket(QObject* receiver) {
    auto* notifier = qobject_cast<QSocketNotifier*>(receiver);
    // A process's pipes are its owner's to watch: QProcess keeps their
    // state itself, and a wait for a program reads them directly.
    if (!notifier || qobject_cast<QProcess*>(notifier->parent()))
        return false;
    notifier->setEnabled(false);
    m_paused.push_back(notifier);
    return true;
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
    // The box takes its own input, and its children's, after what was kept
    // of it during a wait of its own (a preview that loads in a file dialog).
    if (!InBox(box, receiver))
        return true;
    return std::any_of(m_kept.begin(), m_kept.end(),
                       [box](const Kept& k) { return k.receiver && InBox(box, k.receiver); });
}

bool HeldInput::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::SockAct && m_depth > 0)
        return PauseSocket(watched);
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
        if (const QWidget* box = ModalBox()) {
            ReleaseInto(box);
            ReleaseWhenFree();
        } else {
            Release();
        }
    });
}

void HeldInput::ReleaseInto(const QWidget* box) {
    std::vector<Kept> kept;
    kept.swap(m_kept);
    for (Kept& k : kept) {
        if (k.receiver && InBox(box, k.receiver)) {
            // A popup that closed meanwhile leaves its keys to the box.
            if (QObject* to = Destination(k.receiver, k.type))
                QCoreApplication::postEvent(to, k.event.release());
        } else
            m_kept.push_back(std::move(k));
    }
    m_keptFrom = std::min(m_keptFrom, m_kept.size());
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
