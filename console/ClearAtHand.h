#pragma once

#include <QKeyCombination>
#include <functional>

class QWidget;

// Clear all stays at hand: keypad 0 (and Ctrl+X) touches only what is
// projected, so in a wait that leaves the projector alone (a slide import, a
// launch waiting for its program's window) it blanks the projector at once,
// the wait going on behind. A box waiting for its answer keeps the keypad's
// clear keys for the console, which takes them once the box is answered.
class ClearAtHand {
public:
    // console: the window whose keys these are while it shows; clear blanks
    // the projector without an effect.
    static void Follow(QWidget* console, std::function<void()> clear);
    static bool IsClearKey(QKeyCombination pressed);
};
