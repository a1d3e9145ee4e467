#include "live/OperatorKeys.h"

#include <algorithm>

namespace {
using Context = OperatorKeys::Context;
using Command = OperatorKeys::Command;
using Pad = OperatorKeys::Pad;
using Row = OperatorKeys::Row;

std::vector<Row> MakeRows() {
    std::vector<Row> rows{
        {Context::SlideWindow, Qt::Key_F2, Pad::Either, {}, Command::Help},
        {Context::SlideWindow, Qt::Key_Plus, Pad::Keypad, {}, Command::ZoomIn},
        {Context::SlideWindow, Qt::Key_Minus, Pad::Keypad, {}, Command::ZoomOut},
        // Clear stays clear: no thumbnail puts its slide back up.
        {Context::SlideWindow, Qt::Key_0, Pad::Keypad, {}, Command::ClearAll},
        {Context::SlideWindow, Qt::Key_PageUp, Pad::Either, {}, Command::FirstSlide},
        {Context::SlideWindow, Qt::Key_PageDown, Pad::Either, {}, Command::LastSlide},
        {Context::SlideWindow, Qt::Key_2, Pad::Keypad, {}, Command::NextSlide, true},
        {Context::SlideWindow, Qt::Key_8, Pad::Keypad, {}, Command::PreviousSlide, true},
        {Context::SlideWindow, Qt::Key_Escape, Pad::Either, {}, Command::SlideDone},
        // What only blanks the projector acts in a wait that leaves it
        // alone: the keypad's 0 (its Insert with NumLock off) and Ctrl+X.
        {Context::Wait, Qt::Key_0, Pad::Keypad, {}, Command::ClearAll},
        {Context::Wait, Qt::Key_Insert, Pad::Keypad, {}, Command::ClearAll},
        {Context::Wait, Qt::Key_X, Pad::Main, Qt::ControlModifier, Command::ClearAll},
        // A box keeps the keypad's clear keys for the console: they are
        // pressed there once it is answered, never lost.
        {Context::Box, Qt::Key_0, Pad::Keypad, {}, Command::ClearAll},
        {Context::Box, Qt::Key_1, Pad::Keypad, {}, Command::ClearWords},
    };
    // The clip's panel passes the keypad on, its own keys (its buttons'
    // letters, Enter, Escape) staying its own; so does the verse window a
    // queue item opened, whose passage box never takes the digits.
    for (const Context where : {Context::ClipPanel, Context::VerseWindow})
        for (int digit = 0; digit <= 9; ++digit)
            rows.push_back({where,
                            Qt::Key(Qt::Key_0 + digit),
                            Pad::Keypad,
                            {},
                            Command::ToConsole,
                            false,
                            true});
    return rows;
}

bool Meets(const Row& row, Context where, int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (row.Where != where || row.Key != key)
        return false;
    if ((row.From == Pad::Keypad && !keypad) || (row.From == Pad::Main && keypad))
        return false;
    // The keypad flag is no modifier the operator holds.
    return row.AnyHeld || (modifiers & ~Qt::KeypadModifier) == row.Held;
}
} // namespace

const std::vector<Row>& OperatorKeys::Rows() {
    static const std::vector<Row> rows = MakeRows();
    return rows;
}

Row OperatorKeys::For(Context where, int key, Qt::KeyboardModifiers modifiers) {
    const std::vector<Row>& rows = Rows();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const Row& r) { return Meets(r, where, key, modifiers); });
    if (row != rows.end())
        return *row;
    Row none{where, Qt::Key(key), Pad::Either, {}, Command::None};
    // A character typed on a thumbnail projects its slide, as a click does;
    // the keypad's keys are the operator's remote control, not characters.
    none.ProjectsThumbnail = where == Context::SlideWindow &&
                             !modifiers.testFlag(Qt::KeypadModifier) &&
                             !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
    return none;
}
