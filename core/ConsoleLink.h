#pragma once

#include <QtGlobal>

// What the song editor uses of the live console, which sits above it: the
// macro player's pause handshake (the editor asks for a pause with
// SetMacroPause, the player sets MacroPaused when it stands still between two
// events, ResumeMacro clears both and lets it go on) and the reload of the
// song after single-song editing. Whether a macro plays at all comes from
// MacroPlayState. The editor is handed both when it is built.
class ConsoleLink {
public:
    virtual ~ConsoleLink() = default;
    virtual bool MacroPause() const = 0;
    virtual void SetMacroPause(bool pause) = 0;
    virtual bool MacroPaused() const = 0;
    virtual void ResumeMacro() = 0;
    virtual void ResetFromSingleEdit(qint64 recordId) = 0;
};
