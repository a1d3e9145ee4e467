#pragma once

#include <QObject>
#include <functional>

class QWidget;
class VerseConsole;

// The keypad in the verse window a queue item (or the console) opened to
// project a passage: the operator's remote control goes on to the console as
// a key pressed there (keypad 0 clears, keypad 3 and 9 go on through the
// queue), as the clip's panel passes it, and the passage box never types
// it, so Project can never put digits nobody meant up. Watches the window
// and its controls but the one-line entries of the passage selection,
// where only the operator's own click puts the keyboard and the digits pick
// a chapter or verse. Held input (HeldInput) reaches it only in its turn:
// the program's filter sees every key first.
class VerseKeypad : public QObject {
public:
    // passes: whether the window is in a mode that projects (the keypad
    // types where a queue item or spontaneous text is written).
    VerseKeypad(QWidget& window, VerseConsole& console, std::function<bool()> passes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    VerseConsole& m_console;
    std::function<bool()> m_passes;
};
