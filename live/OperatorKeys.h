#pragma once

#include <QKeyCombination>
#include <Qt>
#include <vector>

// The operator's keys, in one table: in each place the keyboard may be when
// a step has opened a window, what a key does to what the congregation sees.
// The keypad is the operator's remote control: in a window a queue step
// opened, a keypad key either keeps its own meaning there or goes on to the
// console, and is never typed into what could go up next.
class OperatorKeys {
public:
    // Where the keyboard is.
    enum class Context {
        // The slide window of an imported deck.
        SlideWindow,
        // The verse window opened to project a passage (from a queue item).
        VerseWindow,
        // The clip's panel (and the play window under it).
        ClipPanel,
        // A wait inside a step that leaves the projector alone (a slide
        // import, a launch waiting for its program's window): these keys
        // act at once.
        Wait,
        // A box waiting for its answer while the operator works: these keys
        // are kept for the console and pressed there once it is answered.
        Box,
    };
    enum class Command {
        // Not the table's: the window's control takes the key as it would.
        None,
        // The console's Form_KeyDown takes it, as a key pressed there.
        ToConsole,
        // Blanks the projector (Clear all).
        ClearAll,
        // Takes the words off (Clear words).
        ClearWords,
        // The slide window's buttons.
        NextSlide,
        PreviousSlide,
        FirstSlide,
        LastSlide,
        ZoomIn,
        ZoomOut,
        SlideDone,
        Help,
    };
    // Whether the keypad flag is part of the key.
    enum class Pad { Main, Keypad, Either };

    struct Row {
        Context Where;
        Qt::Key Key;
        Pad From;
        // Other modifiers than the keypad flag that must be held; none
        // listed means any.
        Qt::KeyboardModifiers Held;
        Command Does;
        // A slide window thumbnail the key is typed on projects its slide
        // (as a click): the first keypad 2 of a fresh window puts up the
        // focused first slide. Never for a key that takes the slide away.
        bool ProjectsThumbnail = false;
        // Met whatever else is held (Held then says nothing).
        bool AnyHeld = false;
    };

    static const std::vector<Row>& Rows();
    // The row the key meets in the context; a row of Command::None when the
    // table has none (ProjectsThumbnail then holds in the slide window for
    // a key off the keypad without Ctrl or Alt: a character it types
    // projects).
    static Row For(Context where, int key, Qt::KeyboardModifiers modifiers);
    static Row For(Context where, QKeyCombination pressed) {
        return For(where, pressed.key(), pressed.keyboardModifiers());
    }
};
