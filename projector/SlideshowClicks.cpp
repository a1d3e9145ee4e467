/*
 * Turns slideshow clicks into presses of console buttons. Which buttons are enabled decides the
 * rule, and the first rule that matches takes the click.
 */
#include "projector/SlideshowClicks.h"

#include "projector/ConsoleButtons.h"
#include "projector/clsProjector.h"

using Button = ConsoleButtons::Button;

bool SlideshowClicks::OnFirstQueueItemWithNothingAfter(const ConsoleButtons& console) {
    return !console.ButtonEnabled(Button::NextFull) && console.QueueItemCount() > 0 &&
           console.QueueSelectedIndex() == 1;
}

bool SlideshowClicks::Right(clsProjector& engine, ConsoleButtons& console) {
    if (console.ButtonEnabled(Button::PrevSub)) {
        console.PressButton(Button::PrevSub);
        return true;
    }
    if (!console.ButtonEnabled(Button::PrevFull))
        return false;
    // Back to the last screen of the previous part while the audience still
    // sees the old picture.
    const bool wasFrozen = engine.Frozen();
    engine.Freeze();
    console.PressButton(Button::PrevFull);
    // The enabled state is read again after each press; the loop ends on the part's last page,
    // where NextSub is disabled.
    while (console.ButtonEnabled(Button::NextSub))
        console.PressButton(Button::NextSub);
    if (!wasFrozen)
        engine.Unfreeze();
    return true;
}

bool SlideshowClicks::Left(ConsoleButtons& console) {
    // Tested first, so it wins even when NextSub is enabled.
    if (OnFirstQueueItemWithNothingAfter(console)) {
        console.OpenSelectedQueueItem();
        return true;
    }
    if (console.ButtonEnabled(Button::NextSub)) {
        console.PressButton(Button::NextSub);
        return true;
    }
    if (console.ButtonEnabled(Button::NextFull)) {
        console.PressButton(Button::NextFull);
        return true;
    }
    return false;
}
