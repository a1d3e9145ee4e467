#pragma once

#include "console/QueuePlace.h"

#include <QString>

// What the console does around a part a part step shows: the part projected
// by its label (false when the engine refused it), the flash-freeze of a new
// screen, whether a part carries the song information, where the queue list
// stands, and the page buttons set back.
class PartShowing {
public:
    virtual ~PartShowing() = default;
    virtual bool ProjectPart(const QString& label, bool showInfo) = 0;
    virtual void FlashFreezeUnlessFrozen() = 0;
    virtual bool ShowInfoForPart(const QString& PartLabel, const QString& ShowInfoOn) const = 0;
    virtual QueuePlace Queue() const = 0;
    // ">" and "<" off, ">" in its own look again.
    virtual void ResetPageButtons() = 0;
    // ">" leaves its blink and its empty caption of the "Next queue" cue.
    virtual void RestoreNextPageLook() = 0;
};
