#include "platform/HeldInput.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDropEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QProcess>
#include <QShortcutEvent>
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

bool IsDrag(int type) {
    return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

// Work the program posts as a step of its own: it waits with the input.
class StepEvent : public QEvent {
public:
    explicit StepEvent(std::function<void()> step)
        : QEvent(Type()), m_step(std::make_shared<std::function<void()>>(std::move(step))) {}
    StepEvent* clone() const override { return new StepEvent(*this); }
    static QEvent::Type Type() {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    void Run() const { (*m_step)(); }

private:
    StepEvent(const StepEvent&) = default;
    std::shared_ptr<std::function<void()>> m_step;
};

// A drop's data, read while the drag is on: the program it came from may
// have let go of it by the time the drop's turn comes.
std::shared_ptr<QMimeData> CopyOf(const QMimeData* from) {
    auto copy = std::make_shared<QMimeData>();
    if (!from)
        return copy;
    for (const QString& format : from->formats())
        copy->setData(format, from->data(format));
    if (from->hasUrls())
        copy->setUrls(from->urls());
    if (from->hasText())
        copy->setText(from->text());
    return copy;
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

HeldInput::Box::Box() {
    ++Instance().m_boxes;
    Instance().Install();
}

HeldInput::Box::~Box() {
    --Instance().m_boxes;
}

HeldInput::ProjectorFree::ProjectorFree() {
    ++Instance().m_projectorFree;
}

HeldInput::ProjectorFree::~ProjectorFree() {
    --Instance().m_projectorFree;
}

bool HeldInput::InWait() {
    return Instance().m_depth > 0;
}

bool HeldInput::BoxWaits() {
    return Instance().m_boxes > 0 || ModalBox();
}

void HeldInput::CloseKeys(QWidget* window, const std::vector<QKeyCombination>& keys) {
    HeldInput& held = Instance();
    std::erase_if(held.m_closing,
                  [window](const Closing& c) { return !c.window || c.window == window; });
    held.m_closing.push_back({window, keys});
}

void HeldInput::StartsSteps(QObject* object) {
    HeldInput& held = Instance();
    held.Install();
    std::erase_if(held.m_startsSteps, [](const QPointer<QObject>& o) { return !o; });
    held.m_startsSteps.push_back(object);
}

void HeldInput::PostStep(QObject* context, std::function<void()> step) {
    Instance().Install();
    QCoreApplication::postEvent(context, new StepEvent(std::move(step)));
}

bool HeldInput::ProjectorKeysAtOnce() {
    const HeldInput& held = Instance();
    return held.m_projectorFree > 0 && held.m_projectorContext && held.m_projectorKeys;
}

void HeldInput::ProjectorKeys(QObject* context, std::function<bool(QKeyCombination)> act) {
    HeldInput& held = Instance();
    held.Install();
    held.m_projectorContext = context;
    held.m_projectorKeys = std::move(act);
}

void HeldInput::KeysForConsole(QWidget* console, std::function<bool(QKeyCombination)> keeps) {
    HeldInput& held = Instance();
    held.Install();
    held.m_console = console;
    held.m_consoleKeys = std::move(keeps);
}

HeldInput& HeldInput::Instance() {
    // Lives as long as the program: input may be kept at any time.
    static HeldInput* instance = new HeldInput;
    return *instance;
}

HeldInput::Hold::Hold(const QWidget* answering) {
    HeldInput& held = Instance();
    m_answeringBefore = held.m_answering;
    m_keptBefore = held.m_keptFrom;
    m_boxBefore = held.m_boxAtHold;
    held.m_answering = answering;
    held.m_boxAtHold = ModalBox();
    held.m_keptFrom = held.m_kept.size();
    held.Enter();
}

HeldInput::Hold::~Hold() {
    HeldInput& held = Instance();
    held.m_answering = m_answeringBefore;
    held.m_boxAtHold = m_boxBefore;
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
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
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
    // The program's own posted steps are no input of the operator's: they
    // stay.
    const auto from =
        held.m_kept.begin() + qsizetype(std::min(held.m_keptFrom, held.m_kept.size()));
    held.m_kept.erase(std::remove_if(from, held.m_kept.end(),
                                     [](const Kept& k) { return k.type != StepEvent::Type(); }),
                      held.m_kept.end());
}

void HeldInput::DropKept(const std::function<bool(QKeyCombination)>& drop) {
    HeldInput& held = Instance();
    const auto from =
        held.m_kept.begin() + qsizetype(std::min(held.m_keptFrom, held.m_kept.size()));
    held.m_kept.erase(
        std::remove_if(from, held.m_kept.end(),
                       [&drop](const Kept& k) {
                           if (IsKey(k.type))
                               return drop(
                                   static_cast<const QKeyEvent*>(k.event.get())->keyCombination());
                           // A key bound to a window's shortcut (Escape on the
                           // navigation window) was held as that shortcut.
                           if (k.type == QEvent::Shortcut) {
                               const QKeySequence& keys =
                                   static_cast<const QShortcutEvent*>(k.event.get())->key();
                               return !keys.isEmpty() && drop(keys[0]);
                           }
                           return false;
                       }),
        held.m_kept.end());
}

void HeldInput::WakeWindowSystem() {
    if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->wakeUp();
}

void HeldInput::Install() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app && m_installedOn != app) {
        app->installEventFilter(this);
        m_installedOn = app;
    }
}

void HeldInput::Enter() {
    Install();
    ++m_depth;
}

void HeldInput::Leave() {
    if (--m_depth > 0)
        return;
    // The keys the waits passed over come in their turn, now, rather than
    // with whatever the X server sends next.
    WakeWindowSystem();
    // What they have to say comes at the program's next turn; a wait before
    // then silences them again.
    ResumeSockets();
    ReleaseWhenFree();
}

void HeldInput::ResumeSockets() {
    std::vector<QPointer<QSocketNotifier>> paused;
    paused.swap(m_paused);
    for (const QPointer<QSocketNotifier>& notifier : paused)
        if (notifier)
            notifier->setEnabled(true);
}

void HeldInput::SpeaksInWaits(QSocketNotifier* notifier) {
    HeldInput& held = Instance();
    held.Install();
    std::erase_if(held.m_speaking, [](const QPointer<QSocketNotifier>& n) { return !n; });
    held.m_speaking.push_back(notifier);
}

bool HeldInput::PauseSocket(QObject* receiver) {
    auto* notifier = qobject_cast<QSocketNotifier*>(receiver);
    // A process's pipes are its owner's to watch: QProcess keeps their
    // state itself, and a wait for a program reads them directly.
    if (!notifier || qobject_cast<QProcess*>(notifier->parent()))
        return false;
    if (std::find(m_speaking.begin(), m_speaking.end(), notifier) != m_speaking.end())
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

bool HeldInput::BoxOfTheWait(QObject* receiver) const {
    // A box that opened inside the wait (the console's first activation
    // telling of a song list cut while it opens) is the step now: it takes
    // its own input, or nobody could answer it. One open before the wait
    // began (a file dialog whose preview loads) waits with the rest.
    QWidget* box = ModalBox();
    return box && box != m_boxAtHold && InBox(box, receiver);
}

bool HeldInput::ShouldHold(QObject* receiver, int type) const {
    QWidget* widget = qobject_cast<QWidget*>(receiver);
    QWindow* window = qobject_cast<QWindow*>(receiver);
    if (type == StepEvent::Type())
        return m_depth > 0 || BoxWaits() || !m_kept.empty();
    if (m_depth > 0)
        return (widget || window || type == QEvent::Shortcut) && !Answers(receiver) &&
               !BoxOfTheWait(receiver);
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

bool HeldInput::HoldsUnderBox(QObject* watched, QEvent* event) {
    // A wait's own turns run no timer or socket of the program's; a box
    // opened inside the wait runs its loop, where they wait as under any box.
    if (m_startsSteps.empty())
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::Timer && type != QEvent::SockAct)
        return false;
    // A server's socket is its child.
    QObject* owner = type == QEvent::SockAct ? watched->parent() : watched;
    if (!owner ||
        std::find(m_startsSteps.begin(), m_startsSteps.end(), owner) == m_startsSteps.end())
        return false;
    if (!BoxWaits())
        return false;
    if (type == QEvent::SockAct) {
        // It speaks again once the box has closed.
        const bool paused = PauseSocket(watched);
        ReleaseWhenFree();
        return paused;
    }
    // The timer stays armed and fires again after its interval: at the
    // first after the box has closed. One too quick to wait so looks less
    // often.
    if (auto* timer = qobject_cast<QTimer*>(watched); timer && timer->interval() < kModalLookMs)
        timer->start(kModalLookMs);
    ReleaseWhenFree();
    return true;
}

bool HeldInput::Drag(QObject* watched, QEvent* event) {
    // The window passes the drag on to the widget under it, which takes it
    // or not: held there.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    if (event->type() != QEvent::Drop) {
        // The widget that takes drops takes this one, in its turn.
        if (!widget->acceptDrops())
            return false;
        drop->acceptProposedAction();
        return true;
    }
    std::shared_ptr<QMimeData> data = CopyOf(drop->mimeData());
    auto* later = new QDropEvent(drop->position(), drop->possibleActions(), data.get(),
                                 drop->buttons(), drop->modifiers());
    drop->acceptProposedAction();
    m_kept.push_back({watched, event->type(), std::unique_ptr<QEvent>(later), true, data});
    return true;
}

bool HeldInput::ActsAtOnce(QEvent* event) {
    if (event->type() == QEvent::KeyRelease && m_eatRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != m_eatRelease)
            return false;
        if (!key->isAutoRepeat())
            m_eatRelease = 0;
        return true;
    }
    if (m_depth == 0 || !ProjectorKeysAtOnce())
        return false;
    QKeyCombination pressed;
    if (event->type() == QEvent::KeyPress) {
        pressed = static_cast<QKeyEvent*>(event)->keyCombination();
    } else if (event->type() == QEvent::Shortcut) {
        // A menu's key comes as its shortcut.
        const QKeySequence& keys = static_cast<QShortcutEvent*>(event)->key();
        if (keys.isEmpty())
            return false;
        pressed = keys[0];
    } else {
        return false;
    }
    if (!m_projectorKeys(pressed))
        return false;
    m_eatRelease = pressed.key();
    return true;
}

bool HeldInput::Closes(const QObject* receiver, const QEvent* event) const {
    if (!IsKey(event->type()))
        return false;
    const QKeyCombination pressed = static_cast<const QKeyEvent*>(event)->keyCombination();
    if (pressed == QKeyCombination(Qt::AltModifier, Qt::Key_F4))
        return true;
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    const auto* window = qobject_cast<const QWindow*>(receiver);
    for (const Closing& c : m_closing) {
        if (!c.window)
            continue;
        const bool its =
            widget ? widget->window() == c.window : window && window == c.window->windowHandle();
        if (its && std::find(c.keys.begin(), c.keys.end(), pressed) != c.keys.end())
            return true;
    }
    return false;
}

bool HeldInput::KeptForConsole(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !m_console || !m_consoleKeys || !BoxWaits())
        return false;
    const QWidget* box = ModalBox();
    const auto* widget = qobject_cast<QWidget*>(watched);
    // A box's own keys stay its own; where it takes typing (a line to fill
    // in), every key is typed there.
    if (!box || !widget || !InBox(box, widget) || widget->window() == m_console->window() ||
        widget->testAttribute(Qt::WA_InputMethodEnabled))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!m_consoleKeys(key->keyCombination()))
        return false;
    // Kept as a key pressed on the console after the box, in its turn with
    // whatever else waits for the box: the step the box belongs to goes on
    // first, and nothing the clear takes off is put back by its end.
    QWidget* to = m_console->focusWidget() ? m_console->focusWidget() : m_console.data();
    m_kept.push_back(
        {to, QEvent::KeyPress, std::unique_ptr<QEvent>(event->clone()), true, nullptr});
    m_eatRelease = key->key();
    ReleaseWhenFree();
    return true;
}

bool HeldInput::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::SockAct && m_depth > 0)
        return PauseSocket(watched);
    if (HoldsUnderBox(watched, event))
        return true;
    if (event->type() == QEvent::Close && event->spontaneous() && m_depth > 0 &&
        !Answers(watched) && !BoxOfTheWait(watched)) {
        // The window manager's close (Alt+F4, the close box) asked during a
        // wait that reads the operator's input: its moment passes with the
        // wait, as a held Alt+F4's does. A box that opened inside the wait
        // closes once answered: a dialog closes its own window the window
        // manager's way, and held here it stayed up with its loop over.
        event->ignore();
        return true;
    }
    if (ActsAtOnce(event))
        return true;
    if (KeptForConsole(watched, event))
        return true;
    if (!IsStartingInput(event->type()) && event->type() != StepEvent::Type())
        return false;
    if (IsDrag(event->type())) {
        if (m_depth == 0)
            return false;
        return Drag(watched, event);
    }
    if (!ShouldHold(watched, event->type())) {
        if (event->type() == StepEvent::Type()) {
            static_cast<StepEvent*>(event)->Run();
            return true;
        }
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
    m_kept.push_back({watched, event->type(), std::unique_ptr<QEvent>(event->clone()),
                      m_depth > 0 || BoxWaits(), nullptr});
    if (m_depth == 0)
        ReleaseWhenFree();
    return true;
}

void HeldInput::ReleaseWhenFree() {
    if ((m_kept.empty() && m_paused.empty()) || m_releaseDue)
        return;
    // A timer of the program's: it fires once the program is back at its
    // outermost level (the waits inside a step fire none), or in a box the
    // step shows, which then waits for the box to close.
    m_releaseDue = true;
    QTimer::singleShot(BoxWaits() ? kModalLookMs : 0, this, [this] {
        m_releaseDue = false;
        if (m_depth > 0)
            return;
        if (BoxWaits()) {
            if (const QWidget* box = ModalBox())
                ReleaseInto(box);
            ReleaseWhenFree();
            return;
        }
        // The sockets a box kept silent speak again.
        ResumeSockets();
        Release();
    });
}

void HeldInput::ReleaseInto(const QWidget* box) {
    std::vector<Kept> kept;
    kept.swap(m_kept);
    for (Kept& k : kept) {
        if (k.receiver && InBox(box, k.receiver)) {
            // A popup that closed meanwhile leaves its keys to the box.
            Post(k);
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
        Post(k);
}

void HeldInput::Post(Kept& k) {
    // A key whose moment has passed does nothing rather than close a window
    // the operator has since gone on with.
    if (k.heldByStep && Closes(k.receiver, k.event.get()))
        return;
    QObject* to = Destination(k.receiver, k.type);
    if (!to)
        return;
    if (!k.data) {
        QCoreApplication::postEvent(to, k.event.release());
        return;
    }
    // A drop goes with the data copied for it, in its turn: the widget is
    // asked again whether it takes it, as a drag coming in asks, and then
    // takes it.
    std::shared_ptr<QDropEvent> drop(static_cast<QDropEvent*>(k.event.release()));
    QCoreApplication::postEvent(
        to, new StepEvent([to = QPointer<QObject>(to), drop, data = k.data] {
            if (!to)
                return;
            QDragEnterEvent enter(drop->position().toPoint(), drop->possibleActions(),
                                  drop->mimeData(), drop->buttons(), drop->modifiers());
            QCoreApplication::sendEvent(to, &enter);
            if (enter.isAccepted())
                QCoreApplication::sendEvent(to, drop.get());
        }));
}
