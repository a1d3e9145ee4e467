#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// The window the keyboard goes home to. When another window of the program
// closes (the video panel, a box, the slide window), a window manager hands
// the keyboard to some other window, or to none: openbox often left it with
// nobody, or named the window just gone, and every key the operator typed on
// the keypad was lost until a click. For a while after a window of ours goes,
// whenever none of ours has the keyboard and no other program has the front,
// the home window is made active again (as BoxOwner::Return does for a box).
class KeyboardHome : public QObject {
public:
    explicit KeyboardHome(QWidget& home);
    ~KeyboardHome() override;
    KeyboardHome(const KeyboardHome&) = delete;
    KeyboardHome& operator=(const KeyboardHome&) = delete;

    // How long after a window goes the keyboard is looked after: the window
    // manager's answers to the closing come within it, on a busy machine too.
    static constexpr int WatchMs = 3000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A window went: the keyboard is looked at as the closing ends, and
    // again as the window manager's answers come.
    void Watch();
    void Look();

    QPointer<QWidget> m_home;
    QElapsedTimer m_since;
    QTimer m_again;
    QMetaObject::Connection m_focus;
};
