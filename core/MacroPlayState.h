#pragma once

// Whether the live console is playing a macro (its "Play a macro" menu entry
// is ticked). Nothing is recorded as used while one plays, and several windows
// refuse work meanwhile. The console installs its own state; until then no
// macro ever plays.
class MacroPlayState {
public:
    virtual ~MacroPlayState() = default;
    virtual bool IsMacroPlaying() const = 0;

    // The installed state; nullptr puts back the one where no macro plays.
    static void Install(MacroPlayState* state);
    static bool MacroPlaying();
};
