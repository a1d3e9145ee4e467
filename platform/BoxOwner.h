#pragma once

#include <QPointer>
#include <QWidget>

// The window a message box, a dialog or a wait window belongs to. A box
// opens centred over that window, so on the operator's monitor, never on
// the projector's: the audience must not see it, and the operator looks for
// it where they were working. When the box closes, that window is active
// again, so the operator's next key goes where it went before the box came.
//
// The owner is the program's active window; when another program has the
// front (a launched program, the mail program), the one of ours the operator
// last worked in; before any, none, and the box is centred on the operator's
// monitor. Windows over the projector monitor (the projector itself, a video
// or Flash movie shown there) never own a box.
class BoxOwner {
public:
    // Starts following which of the program's windows the operator works in.
    // Safe to call more than once; the first box also starts it.
    static void Follow();
    // The window is shown to the audience: no box ever belongs to it.
    static void MarkProjectorSide(QWidget* window);
    static bool IsProjectorSide(const QWidget* window);
    // The window a box opened now belongs to, or nullptr when there is none.
    static QWidget* Window();
    // A box without an owner window: centred on the operator's monitor when
    // it shows, wherever the pointer is.
    static void CentreOnOperatorMonitor(QWidget* box);

    // For as long as it lives, a box or wait window is up: at its end the
    // window the box belonged to becomes the active one again, unless the
    // operator has moved on to another window of ours or another program
    // took the front meanwhile.
    class Return {
    public:
        Return();
        explicit Return(QWidget* owner);
        ~Return();
        Return(const Return&) = delete;
        Return& operator=(const Return&) = delete;
        QWidget* Owner() const { return m_owner; }

    private:
        QPointer<QWidget> m_owner;
    };
};
