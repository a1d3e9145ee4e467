#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QCoreApplication;
class QEvent;
class QSocketNotifier;
class QWidget;

// Keys, clicks and the wheel that come while a step of the program runs wait
// for it: they are kept, in the order they came, and handed on once the
// program is back at its outermost level, so none starts a step inside the
// running one and none is lost. The window system keeps what it has not
// handed over yet (the waits pass it over); this keeps what was already
// handed over, or posted by the program itself. A modal box the step shows
// takes its own input; the other windows' waits until it closes. The
// program's sockets (another copy handing over a file) wait for the step
// too; the programs it started it looks at itself (Launcher).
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
    };

    // Keys, mouse buttons and the wheel, the input that starts steps.
    static bool IsStartingInput(int type);
    // How many of the operator's actions wait for the program.
    static int Waiting();
    // Forgets what the innermost hold kept.
    static void DropKept();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HeldInput();
    static HeldInput& Instance();
    bool ShouldHold(QObject* receiver, int type) const;
    bool PauseSocket(QObject* receiver);
    void Enter();
    void Leave();
    bool Answers(QObject* receiver) const;
    void ReleaseWhenFree();
    void Release();
    // Posts, in order, the kept input addressed to the box (or its children),
    // which the box's own loop takes now; the rest waits for the box to close.
    void ReleaseInto(const QWidget* box);

    struct Kept {
        QPointer<QObject> receiver;
        int type;
        std::unique_ptr<QEvent> event;
    };
    std::vector<Kept> m_kept;
    // The program's sockets that spoke during a wait, silent until it ends.
    std::vector<QPointer<QSocketNotifier>> m_paused;
    // Where the innermost hold's input begins.
    size_t m_keptFrom = 0;
    int m_depth = 0;
    QPointer<const QWidget> m_answering;
    bool m_releaseDue = false;
    QPointer<QCoreApplication> m_installedOn;
};
