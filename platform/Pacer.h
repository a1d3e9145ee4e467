#pragma once

#include <functional>

class QWidget;

// The program's waits inside a step: the transitions, the flash-freeze, the
// waits for other programs and their windows, the progress window. Only the
// window system's own work runs meanwhile (showing, exposing and painting
// windows, and what other threads hand over): keys, clicks and the wheel wait
// their turn (HeldInput), and no timer or socket of the program fires, so
// nothing can start a step inside the one that waits. Work posted for the
// next turn (a queued call, a single shot of 0 ms) Qt hands to its object in
// every turn, a wait's included, and no flag keeps it out: the program's
// posted work that is a step goes through HeldInput::PostStep, which keeps
// it until the wait is over (scripts/check-event-loops lists the rest). A box
// that opens inside the wait is the step now: it takes its own input, and
// closes once answered. Everything the program runs in between is in this
// one place; tests count the pauses instead of taking them. Once the program
// is to end (ProgramEnd), a wait returns at once, and so does one under way:
// the step that waits goes its way out.
class Pacer {
public:
    virtual ~Pacer() = default;
    // Lets the window system's work run until ms milliseconds have passed.
    virtual void Sleep(int ms);
    // Lets the window system's pending work run once.
    virtual void DoEvents();
    // The same, and the window (a progress window with its Cancel) takes its
    // own keys and clicks meanwhile; the other windows' wait.
    virtual void DoEventsFor(const QWidget* answering);
    // Lets the window system's pending work run until it has none and drops
    // the keys and clicks given meanwhile (and those a hold around it kept,
    // with HeldInput::DropKept): for a wait whose keys, once their turn came,
    // would act on a window that no longer asked for them (Escape on the
    // window that asked for help closes it).
    virtual void DropInput();
    // Inside a hold (HeldInput::Hold): lets the window system's pending
    // work run until it has none, the keys and clicks it still had kept by
    // the hold, to come in their turn after the wait.
    virtual void GatherInput();
    // Waits as Sleep does until over() holds (looked at every few
    // milliseconds) or ms milliseconds have passed; whether it held. What
    // another thread hands over (a player's news) comes in meanwhile.
    bool WaitUntil(const std::function<bool()>& over, int ms);
};
