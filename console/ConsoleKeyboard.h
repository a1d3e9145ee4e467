#pragma once

#include <QList>
#include <Qt>
#include <functional>

class ConsoleFocus;
class ConsoleHandlers;
class ConsoleModes;
class ConsoleView;
class FlashClosing;
class MacroPlayer;
class MacroRecorder;
class MacroTape;
class PartBoxScrolling;
class ShowingMarks;

// The console's hot keys: every key typed into one of its controls comes
// here before the control gets it (key preview), and the console's
// Form_KeyDown runs these steps for it, in order. Every step runs for every
// key and acts only when the key is its own; a step that fails is reported
// on the error output and skipped, and the next one runs.
class ConsoleKeyboard {
public:
    // handlers: the console's buttons, lists and part boxes the keys press.
    ConsoleKeyboard(ConsoleView& view, const ConsoleFocus& focus, const ConsoleModes& modes,
                    const ShowingMarks& marks, MacroTape& tape, ConsoleHandlers& handlers,
                    PartBoxScrolling& partBoxes, FlashClosing& flash, MacroRecorder& recorder,
                    MacroPlayer& player)
        : m_view(view), m_focus(focus), m_modes(modes), m_marks(marks), m_tape(tape),
          m_handlers(handlers), m_partBoxes(partBoxes), m_flash(flash), m_recorder(recorder),
          m_player(player) {}

    // A key pressed in a control of the console: true when the hot keys used
    // it up, so the control never sees it.
    bool Preview(int qtKey, Qt::KeyboardModifiers modifiers);
    // Form_KeyDown: KeyCode and Shift as ConsoleHotKeys gives them; KeyCode
    // comes back 0 when the key is used up.
    void KeyDown(int& KeyCode, int Shift);

private:
    void Step(const std::function<void()>& step);
    void ProjectPartKey(int KeyCode, int Shift);
    void EnterOnPartBoxes(const QList<int>& stanzas, const QList<int>& refrains);
    void Keypad(int& KeyCode);
    void CloseFlash(int& KeyCode);
    void EndMacro(int KeyCode);
    void NudgeMacro(int KeyCode);
    // Lets a digit the keypad already typed arrive, then takes it out of
    // the type-ahead box.
    void EmptyTypeAhead(bool letEventsRun);

    ConsoleView& m_view;
    const ConsoleFocus& m_focus;
    const ConsoleModes& m_modes;
    const ShowingMarks& m_marks;
    MacroTape& m_tape;
    ConsoleHandlers& m_handlers;
    PartBoxScrolling& m_partBoxes;
    FlashClosing& m_flash;
    MacroRecorder& m_recorder;
    MacroPlayer& m_player;
    // Enter opened a queue item or a song, or projected a part box: the
    // control must not act on it again (a list would open the item a second
    // time on its own activation).
    bool m_enterUsed = false;
};
