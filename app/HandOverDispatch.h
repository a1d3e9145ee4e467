#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// What the navigation window's hand-over timer does with the first command
// line waiting in its list, from which windows are loaded or showing. A
// command line comes while the program may be busy elsewhere: a file is
// opened only when the operator is at the live console or at the navigation
// window, never under an open editor or dialog, and never while a box or a
// modal window waits for its answer (it waits for the answer).
class HandOverDispatch {
public:
    enum class Action {
        Wait,          // leave the list for a later tick
        Drop,          // empty the list, open nothing
        OpenInConsole, // empty the list; the console showing opens the file
        OpenConsole,   // empty the list; the console opens with the file to load
    };

    // The windows as the timer finds them, by name.
    struct Windows {
        std::function<bool(const QString&)> loaded;
        std::function<bool(const QString&)> visible;
        // The console is in the middle of its activation.
        bool consoleActivating = false;
        // A message box, a notice or a modal window waits for its answer.
        bool boxOpen = false;
    };

    static Action Decide(const QString& entry, const Windows& windows);

    // Windows whose being loaded, or showing, means the operator is busy:
    // the dialogs that edit settings or a printout, the song and queue
    // editors, the slideshow control.
    static const QStringList& BusyWhenLoaded();
    static const QStringList& BusyWhenVisible();
};
