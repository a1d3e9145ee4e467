#pragma once

#include "console/QueuePlace.h"

#include <QString>

// The decisions of the console's part and page steps that do not depend on
// its widgets: how the next-page button ends a step and whether the song
// information goes with a page.
class PartNavigation {
public:
    enum class ButtonState { Disabled, Enabled, Kept };

    // ">" after a next-part step. On a last page it goes off. A non-song,
    // non-verse item selected while the queue list has the focus, or in
    // slideshow mode, leaves it as it was: the item itself decides there.
    static ButtonState NextPageAfterNextPart(bool lastPiece, const QueuePlace& queue,
                                             bool queueFocused, bool slideshow);
    // ">" after a previous-part step: off on a last page, and off while a
    // non-song item is selected.
    static bool NextPageEnabledAfterPreviousPart(bool lastPiece, const QueuePlace& queue);
    // Whether the song information goes with the page a "<" step reaches.
    // Only a song's own text carries it, and then back on page 1 of a part
    // that carries it, or on every page when it goes with all of them.
    static bool ShowInfoOnPreviousPage(bool songText, bool partCarriesInfo, int currentPiece,
                                       const QString& showInfoOn);
    // The play order window's text and marked entry (-1 for none).
    struct Mark {
        QString Text;
        int Index = -1;
    };
    static Mark PlayOrderMark(bool songSelected, const QString& playOrderField, int nextTextIndex);
};
