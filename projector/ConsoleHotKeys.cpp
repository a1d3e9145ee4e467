#include "projector/ConsoleHotKeys.h"

#include "projector/ProjectorKeys.h"

namespace {
// The top row's shifted signs on a US keyboard: Ctrl+Shift+5 is still the 5
// key with Shift held.
const QString ShiftedDigits = QStringLiteral(")!@#$%^&*(");

} // namespace

ConsoleHotKeys::Key ConsoleHotKeys::FromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    Key k;
    k.Shift = (modifiers.testFlag(Qt::ShiftModifier) ? Shift : 0) |
              (modifiers.testFlag(Qt::ControlModifier) ? Ctrl : 0) |
              (modifiers.testFlag(Qt::AltModifier) ? Alt : 0);
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (const int digit = ProjectorKeys::KeypadDigit(qtKey, modifiers); digit >= 0) {
        k.KeyCode = Numpad0 + digit;
        return k;
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        k.KeyCode = Digit0 + (qtKey - Qt::Key_0);
        return k;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        k.KeyCode = qtKey; // the letters' codes are Qt's
        return k;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        k.KeyCode = F1 + (qtKey - Qt::Key_F1);
        return k;
    }
    if (qtKey < 0x80 && ShiftedDigits.contains(QChar(qtKey))) {
        k.KeyCode = Digit0 + int(ShiftedDigits.indexOf(QChar(qtKey)));
        return k;
    }
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        k.KeyCode = Enter;
        break;
    case Qt::Key_Escape:
        k.KeyCode = Escape;
        break;
    case Qt::Key_Left:
        k.KeyCode = Left;
        break;
    case Qt::Key_Up:
        k.KeyCode = Up;
        break;
    case Qt::Key_Right:
        k.KeyCode = Right;
        break;
    case Qt::Key_Down:
        k.KeyCode = Down;
        break;
    case Qt::Key_Clear:
        k.KeyCode = Clear;
        break;
    case Qt::Key_PageUp:
        k.KeyCode = PageUp;
        break;
    case Qt::Key_PageDown:
        k.KeyCode = PageDown;
        break;
    case Qt::Key_End:
        k.KeyCode = End;
        break;
    case Qt::Key_Home:
        k.KeyCode = Home;
        break;
    case Qt::Key_Insert:
        k.KeyCode = Insert;
        break;
    // The keypad's minus is a key of its own.
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        k.KeyCode = keypad ? None : Minus;
        break;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        k.KeyCode = keypad ? None : Equals;
        break;
    default:
        break;
    }
    return k;
}

int ConsoleHotKeys::NumpadDigit(int keyCode) {
    return keyCode >= Numpad0 && keyCode <= Numpad0 + 9 ? keyCode - Numpad0 : -1;
}

QString ConsoleHotKeys::PartLabel(int keyCode, int shift) {
    if (shift != Ctrl)
        return {};
    if (keyCode >= Digit0 + 1 && keyCode <= Digit0 + 9)
        return QStringLiteral("Verse %1").arg(keyCode - Digit0);
    if (keyCode == Digit0)
        return QStringLiteral("Verse 10");
    if (keyCode == Minus)
        return QStringLiteral("Verse 11");
    if (keyCode == Equals)
        return QStringLiteral("Verse 12");
    if (keyCode >= F1 + 2 && keyCode <= F1 + 6)
        return QStringLiteral("Chorus %1").arg(keyCode - F1 - 1);
    if (keyCode >= F1 + 7 && keyCode <= F12)
        return QStringLiteral("Bridge %1").arg(keyCode - F1 - 6);
    return {};
}
