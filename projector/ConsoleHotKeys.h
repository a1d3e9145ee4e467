#pragma once

#include <QString>
#include <Qt>

// The console's hot keys speak in the key codes and shift mask the operator's
// habits and recorded macros were made with: the Windows virtual-key codes
// (keypad digits apart from the top row's, minus and equals of the main
// keyboard as their own keys) and the mask 1 Shift, 2 Ctrl, 4 Alt. This maps
// Qt's key events onto them and names the part each Ctrl key projects.
class ConsoleHotKeys {
public:
    enum Code : int {
        None = 0,
        Clear = 12,
        Enter = 13,
        Escape = 27,
        PageUp = 33,
        PageDown = 34,
        End = 35,
        Home = 36,
        Left = 37,
        Up = 38,
        Right = 39,
        Down = 40,
        Insert = 45,
        Digit0 = 48,
        Numpad0 = 96,
        F1 = 112,
        F12 = 123,
        Equals = 187,
        Minus = 189,
    };
    enum Mask : int { Shift = 1, Ctrl = 2, Alt = 4 };

    struct Key {
        int KeyCode = None;
        int Shift = 0;
    };

    // The code and shift mask of a Qt key event. The keypad's digit keys are
    // keypad digits with NumLock on; with NumLock off they are the keys
    // printed under the digits (arrows, Home, End, page keys, Insert and
    // Clear), as the operator's keyboard has always sent them, so the keypad
    // hot keys need NumLock on. Keypad Enter is Enter. A key without a code
    // here gives None and goes on to the focused control.
    static Key FromQt(int qtKey, Qt::KeyboardModifiers modifiers);

    // The keypad digit of a code, -1 for any other.
    static int NumpadDigit(int keyCode);

    // The part a Ctrl key projects: "Verse 1" .. "Verse 12", "Chorus 1" ..
    // "Chorus 5", "Bridge 1" .. "Bridge 5"; "" for any other key, and for
    // any mask but Ctrl alone.
    static QString PartLabel(int keyCode, int shift);
};
