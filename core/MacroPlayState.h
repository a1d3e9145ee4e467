#pragma once

// Whether the live console is playing a macro (its "Play a macro" menu entry
// is ticked). Nothing is recorded as used while one plays, and several windows
// refuse work meanwhile. The program's console relays answer it: the
// console's own state while one exists, else no macro plays. The windows and
// controllers that ask are handed it when they are built.
class MacroPlayState {
public:
    virtual ~MacroPlayState() = default;
    virtual bool IsMacroPlaying() const = 0;
};
