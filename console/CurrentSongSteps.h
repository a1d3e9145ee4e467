#pragma once

#include "console/SongParts.h"

class QString;

// The console's own steps with its current song, for the steps that open
// songs and queue items: the song goes (its part boxes, menus and the
// projector's song with it), the part boxes show a row from a scroll
// position, the navigation buttons and the play order's mark start afresh,
// the window's title names the song, and the "Next queue" cue over ">>"
// ends.
class CurrentSongSteps {
public:
    virtual ~CurrentSongSteps() = default;
    virtual void ClearCurrentSong() = 0;
    // Both rows of part boxes at their scroll positions.
    virtual void ShowPartBoxes() = 0;
    // A row scrolled to value as a drag of its scroll bar does.
    virtual void ScrollTo(SongParts::Row row, int value) = 0;
    virtual void ResetNavigationButtons() = 0;
    virtual void MarkPlayOrder() = 0;
    virtual void SetSongCaption(const QString& text) = 0;
    virtual void EndNextSongCue() = 0;
};
