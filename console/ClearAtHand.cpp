/*
 * Hooks the console window into HeldInput with two key filters, both deciding by looking the key
 * up in OperatorKeys.
 */
#include "console/ClearAtHand.h"

#include "live/OperatorKeys.h"
#include "platform/HeldInput.h"

#include <QPointer>
#include <QWidget>

void ClearAtHand::Follow(QWidget* console, std::function<void()> clear) {
    HeldInput::ProjectorKeys(console, [window = QPointer<QWidget>(console),
                                       clear = std::move(clear)](QKeyCombination pressed) {
        // The QPointer turns null once the console is destroyed, so a late key is declined, as it
        // is while the window is hidden.
        if (!window || !window->isVisible() || !IsClearKey(pressed))
            return false;
        clear();
        return true;
    });
    HeldInput::KeysForConsole(console, [](QKeyCombination pressed) {
        return OperatorKeys::For(OperatorKeys::Context::Box, pressed).Does !=
               OperatorKeys::Command::None;
    });
}

bool ClearAtHand::IsClearKey(QKeyCombination pressed) {
    return OperatorKeys::For(OperatorKeys::Context::Wait, pressed).Does ==
           OperatorKeys::Command::ClearAll;
}
