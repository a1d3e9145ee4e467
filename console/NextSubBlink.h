#pragma once

#include <QString>

// One beat of the console's next-page blink: while more of the part on the
// projector is to come, the ">" button flashes red, and the box of that part
// flashes its text red (or hides it once the last page is up).
class NextSubBlink {
public:
    enum class Tint { Unchanged, Normal, Red, Hidden };

    // The ">" button at this beat: it flashes while enabled and a page is to
    // come; disabled, it loses its red.
    static Tint NextButton(bool lastPiece, bool enabled, bool nowRed);
    // Whether a box's label names the part on the projector (case ignored).
    static bool IsShownPart(const QString& label, const QString& shown);
    // The text of the shown part's box at this beat: back to normal from
    // any other colour, else red while a page is to come, else hidden.
    static Tint ShownBox(bool textNormal, bool lastPiece);
};
