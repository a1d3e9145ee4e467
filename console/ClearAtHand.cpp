#include "console/ClearAtHand.h"

#include "platform/HeldInput.h"

#include <QPointer>
#include <QWidget>

void ClearAtHand::Follow(QWidget* console, std::function<void()> clear) {
    HeldInput::ProjectorKeys(console, [window = QPointer<QWidget>(console),
                                       clear = std::move(clear)](QKeyCombination pressed) {
        if (!window || !window->isVisible() || !IsClearKey(pressed))
            return false;
        clear();
        return true;
    });
}

bool ClearAtHand::IsClearKey(QKeyCombination pressed) {
    // The keypad's 0 with NumLock on, and its Insert with NumLock off.
    const bool keypadZero = (pressed.key() == Qt::Key_0 || pressed.key() == Qt::Key_Insert) &&
                            pressed.keyboardModifiers() == Qt::KeypadModifier;
    return keypadZero || pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_X);
}
