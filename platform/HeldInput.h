#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QCoreApplication;
class QEvent;
class QKeyEvent;
class QMimeData;
class QSocketNotifier;
class QTimer;
class QWidget;

// Keys, clicks and the wheel that come while a step of the program runs wait
// for it: they are kept, in the order they came, and handed on once the
// program is back at its outermost level, so none starts a step inside the
// running one and none is lost. The window system keeps what it has not
// handed over yet (the waits pass it over); this keeps what was already
// handed over, or posted by the program itself. A modal box the step shows
// takes its own input; the other windows' waits until it closes. The
// program's sockets (another copy handing over a file) wait for the step
// too; the programs it started it looks at itself (Launcher). Drops, and
// the work the program posts as a step of its own (PostStep), wait as keys
// do.
//
// A key means what it meant when it was pressed, or nothing: one that would
// end the program or close a main window (CloseKeys, and Alt+F4 anywhere)
// is dropped when a wait or a box held it, rather than acting once its
// moment has passed; so is a close the window manager asks for during a wait
// that reads the operator's input.
//
// A box (a message box, a notice, a modal window) that waits for its answer
// is a step too: the timers and sockets that start steps (StartsSteps) wait
// until it closes, as they wait in a wait of a step. What keeps running
// under a box is listed beside the event-loop rule (scripts/check-event-loops).
class HeldInput : public QObject {
public:
    // Input is held for as long as one of these lives; the window that
    // answers (a progress window's Cancel) takes its own meanwhile.
    class Hold {
    public:
        explicit Hold(const QWidget* answering = nullptr);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        QPointer<const QWidget> m_answeringBefore;
        size_t m_keptBefore = 0;
        QPointer<QWidget> m_boxBefore;
    };

    // For as long as it lives, a box of the prompter's waits for its answer
    // (one Qt may show natively, which is no modal widget of the program's).
    class Box {
    public:
        Box();
        ~Box();
        Box(const Box&) = delete;
        Box& operator=(const Box&) = delete;
    };

    // For as long as it lives, the wait leaves the projector alone (a slide
    // import, a wait for a launched program's window): the keys that only
    // blank the projector (ProjectorKeys) act at once.
    class ProjectorFree {
    public:
        ProjectorFree();
        ~ProjectorFree();
        ProjectorFree(const ProjectorFree&) = delete;
        ProjectorFree& operator=(const ProjectorFree&) = delete;
    };

    // Keys, mouse buttons, the wheel and drops, the input that starts steps.
    static bool IsStartingInput(int type);
    // Whether a box or a modal window of the program waits for its answer.
    static bool BoxWaits();
    // Whether a wait of a step runs (input is held).
    static bool InWait();
    // The keys that close window (Escape on the navigation window): held by a
    // wait or a box, they are dropped.
    static void CloseKeys(QWidget* window, const std::vector<QKeyCombination>& keys);
    // The object's timers (a QTimer, or a server's socket) start steps: under
    // a box they wait until it closes.
    static void StartsSteps(QObject* object);
    // The notifier speaks during a wait too: what it says starts no step
    // (the end a signal asks for closes the waits and boxes itself).
    static void SpeaksInWaits(QSocketNotifier* notifier);
    // Runs step once the program is back at its outermost level, in its
    // turn among the operator's input; with context gone, not at all.
    static void PostStep(QObject* context, std::function<void()> step);
    // The keys that touch only what is projected: act takes a key pressed
    // during a ProjectorFree wait and says whether it acted on it. While
    // context lives.
    static void ProjectorKeys(QObject* context, std::function<bool(QKeyCombination)> act);
    // Whether a wait now takes those keys at once: it then reads the
    // operator's input meanwhile, and holds the rest.
    static bool ProjectorKeysAtOnce();
    // The keys a box keeps for console rather than taking them (keypad 0,
    // which clears): one pressed while a box waits for its answer, where
    // the keyboard is not in a text entry, goes to console in its turn
    // once the box has closed, so it is never lost. While console lives.
    static void KeysForConsole(QWidget* console, std::function<bool(QKeyCombination)> keeps);
    // How many of the operator's actions wait for the program.
    static int Waiting();
    // Forgets what the innermost hold kept.
    static void DropKept();
    // Forgets the keys the innermost hold kept that drop names (a press
    // and its release alike); the rest stays, in order.
    static void DropKept(const std::function<bool(QKeyCombination)>& drop);
    // Wakes the event loop so that the window system hands on the input a
    // wait passed over: its connection parks such input and looks at it
    // again only when woken, which may not be until the next event of the
    // X server's.
    static void WakeWindowSystem();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HeldInput();
    static HeldInput& Instance();
    void Install();
    bool ShouldHold(QObject* receiver, int type) const;
    bool HoldsUnderBox(QObject* watched, QEvent* event);
    bool Drag(QObject* watched, QEvent* event);
    bool ActsAtOnce(QEvent* event);
    // A key held by a wait or a box that would close its window.
    bool Closes(const QObject* receiver, const QEvent* event) const;
    // A key pressed in a box that the box keeps for the console.
    bool KeptForConsole(QObject* watched, QEvent* event);
    bool PauseSocket(QObject* receiver);
    // The sockets paused by a wait or a box speak again.
    void ResumeSockets();
    void Enter();
    void Leave();
    bool Answers(QObject* receiver) const;
    // Input to a box that opened inside the innermost wait.
    bool BoxOfTheWait(QObject* receiver) const;
    void ReleaseWhenFree();
    void Release();
    // Posts, in order, the kept input addressed to the box (or its children),
    // which the box's own loop takes now; the rest waits for the box to close.
    void ReleaseInto(const QWidget* box);

    struct Kept {
        QPointer<QObject> receiver;
        int type;
        std::unique_ptr<QEvent> event;
        // Held by a wait or a box, not only behind other kept input.
        bool heldByStep = false;
        // A drop's data, copied while the drag was on.
        std::shared_ptr<QMimeData> data;
    };
    void Post(Kept& k);
    std::vector<Kept> m_kept;
    // The program's sockets that spoke during a wait, silent until it ends.
    std::vector<QPointer<QSocketNotifier>> m_paused;
    std::vector<QPointer<QSocketNotifier>> m_speaking;
    // Where the innermost hold's input begins.
    size_t m_keptFrom = 0;
    int m_depth = 0;
    QPointer<const QWidget> m_answering;
    // The modal box open when the innermost hold began, if any.
    QPointer<QWidget> m_boxAtHold;
    bool m_releaseDue = false;
    int m_boxes = 0;
    int m_projectorFree = 0;
    struct Closing {
        QPointer<QWidget> window;
        std::vector<QKeyCombination> keys;
    };
    std::vector<Closing> m_closing;
    std::vector<QPointer<QObject>> m_startsSteps;
    QPointer<QObject> m_projectorContext;
    std::function<bool(QKeyCombination)> m_projectorKeys;
    QPointer<QWidget> m_console;
    std::function<bool(QKeyCombination)> m_consoleKeys;
    // The release of a key that acted at once goes with it.
    int m_eatRelease = 0;
    QPointer<QCoreApplication> m_installedOn;
};
