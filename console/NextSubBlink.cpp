/*
 * Derives each tint from the arguments alone, so the caller supplies the current colour at every
 * beat.
 */
#include "console/NextSubBlink.h"

NextSubBlink::Tint NextSubBlink::NextButton(bool lastPiece, bool enabled, bool nowRed) {
    if (enabled)
        return lastPiece ? Tint::Unchanged : (nowRed ? Tint::Normal : Tint::Red);
    return nowRed ? Tint::Normal : Tint::Unchanged;
}

bool NextSubBlink::IsShownPart(const QString& label, const QString& shown) {
    // Without the empty check, an unlabelled box would match while no part is shown.
    return !shown.isEmpty() && label.compare(shown, Qt::CaseInsensitive) == 0;
}

NextSubBlink::Tint NextSubBlink::ShownBox(bool textNormal, bool lastPiece) {
    if (!textNormal)
        return Tint::Normal;
    return lastPiece ? Tint::Hidden : Tint::Red;
}
