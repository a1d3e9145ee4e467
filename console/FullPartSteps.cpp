#include "console/FullPartSteps.h"

#include "console/LiveConsole.h"
#include "console/PartNavigation.h"
#include "console/QueuePlace.h"
#include "live/LiveOutput.h"
#include "projector/clsProjector.h"

#include <vector>

using Button = ConsoleView::Button;
using Timer = ConsoleView::Timer;

FullPartSteps::FullPartSteps(LiveConsole& console) : m_console(console) {}

// ">>": the next part of the play order, or past the last one the next
// queue item. A song opened so stands before its first part, and the press
// goes on into it; each song the press crossed into ends its step as the
// press itself does, innermost first.
void FullPartSteps::cmdNextFull_Click() {
    LiveConsole& c = m_console;
    int steps = 0;
    for (bool crossed = true; crossed;) {
        crossed = false;
        ++steps;
        if (c.Position().Song().NextTextIndex < c.Position().Song().Order.Count()) {
            // A refused part ends its step where it stands.
            if (!StepToNextPart())
                --steps;
        } else if (c.Queue().HasNext()) {
            crossed = CrossIntoNextItem();
        }
    }
    for (int i = 0; i < steps; ++i)
        EndNextFullStep();
    c.ForecastPages();
}

FullPartSteps::PlayPosition FullPartSteps::Position() const {
    LiveConsole& c = m_console;
    return {c.Position().Song().NextTextIndex, c.Position().Song().DisplayedText,
            c.Position().StepDirection()};
}

void FullPartSteps::Restore(const PlayPosition& position) {
    LiveConsole& c = m_console;
    c.Position().Song().NextTextIndex = position.NextTextIndex;
    c.Position().Song().DisplayedText = position.DisplayedText;
    c.Position().SetStepDirection(position.StepDirection);
}

bool FullPartSteps::StepToNextPart() {
    LiveConsole& c = m_console;
    if (!c.Activity().DoingPlayOrder())
        c.MacroRecord(QStringLiteral("Next full"), QString());
    const PlayPosition before = Position();
    const bool showInfo =
        c.ShowInfoForPart(c.Position().Song().Order.Label(c.Position().Song().NextTextIndex + 1),
                          c.Position().Song().Fields.ShowInfoOn);
    ++c.Position().Song().NextTextIndex;
    c.Position().Song().DisplayedText =
        c.Position().Song().Order.Label(c.Position().Song().NextTextIndex);
    c.Position().SetStepDirection(1);
    c.View().SetEnabled(Button::NextFull, false);
    const QString label = c.Position().Song().DisplayedText;
    c.ScrollPartIntoView(label);
    c.View().StopTimer(Timer::NextSub);
    const bool projected = c.ProjectPart(label, showInfo);
    c.View().StartTimer(Timer::NextSub);
    c.View().SetEnabled(Button::NextFull, true);
    if (!projected) {
        // The part stays unshown, so the console stays where it was.
        Restore(before);
        return false;
    }
    if (c.Position().Song().NextTextIndex > 1)
        c.View().SetEnabled(Button::PrevFull, true);
    if (c.Position().Song().NextTextIndex == c.Position().Song().Order.Count() &&
        c.Queue().SelectedIsLast())
        c.View().SetEnabled(Button::NextFull, false);
    c.View().ResetLabelColors();
    c.MarkPlayOrder();
    return true;
}

// The buttons after ">>": the "Next queue" cue on the last part while an
// item follows, ">" as the page and the item allow, "<" off.
void FullPartSteps::EndNextFullStep() {
    LiveConsole& c = m_console;
    const QueuePlace queue = c.Queue();
    if (c.Position().Song().NextTextIndex == c.Position().Song().Order.Count() && queue.HasNext())
        c.Position().SetNextSongFlash(true);
    switch (PartNavigation::NextPageAfterNextPart(
        c.Engine().LastPiece(), queue, c.GotFocus().Has(ConsoleFocus::Control::QueueList),
        c.Modes().SlideshowMode())) {
    case PartNavigation::ButtonState::Disabled:
        c.View().SetEnabled(Button::NextSub, false);
        c.RestoreNextPageLook();
        break;
    case PartNavigation::ButtonState::Enabled:
        c.View().SetEnabled(Button::NextSub, true);
        break;
    case PartNavigation::ButtonState::Kept:
        break;
    }
    c.FlashFreezeUnlessFrozen();
    c.View().SetEnabled(Button::PrevSub, false);
}

// ">>" past the last part opens the next queue item: true for a song, which
// ">>" goes on into; a last item that is no song ends the road.
bool FullPartSteps::CrossIntoNextItem() {
    LiveConsole& c = m_console;
    c.View().SelectQueueItem(c.Queue().Selected() + 1);
    c.lstQueList_DBLClick();
    const QueuePlace queue = c.Queue();
    if (QueuePlace::IsSong(queue.SelectedCode()))
        return true;
    if (queue.SelectedIsLast()) {
        c.ResetPageButtons();
        c.View().SetEnabled(Button::NextFull, false);
        c.EndNextSongCue();
    }
    return false;
}

// "<<": the previous part of the play order, or before the first one the
// previous queue item. A song opened so stands after its last part, and the
// press goes on into it; each song the press crossed into ends its step as
// the press itself does and then lets go of the projector it found
// unfrozen, innermost first.
void FullPartSteps::cmdPrevFull_Click() {
    LiveConsole& c = m_console;
    // For each song crossed into: whether the projector was not frozen.
    std::vector<bool> unfreezeAfter;
    bool ended = true;
    for (;;) {
        if (c.Position().Song().NextTextIndex > 1) {
            // A refused part ends no step where it stands.
            ended = StepToPreviousPart();
            break;
        }
        if (!c.Queue().HasPrevious())
            break;
        const std::optional<bool> song = CrossIntoPreviousItem();
        if (!song)
            break;
        unfreezeAfter.push_back(*song);
    }
    if (ended)
        EndPrevFullStep();
    while (!unfreezeAfter.empty()) {
        if (unfreezeAfter.back())
            LiveOutput::Of(c.Engine()).Unfreeze();
        unfreezeAfter.pop_back();
        EndPrevFullStep();
    }
    c.ForecastPages();
}

bool FullPartSteps::StepToPreviousPart() {
    LiveConsole& c = m_console;
    c.MacroRecord(QStringLiteral("Previous full"), QString());
    const PlayPosition before = Position();
    c.Position().SetStepDirection(-1);
    --c.Position().Song().NextTextIndex;
    c.Position().Song().DisplayedText =
        c.Position().Song().Order.Label(c.Position().Song().NextTextIndex);
    const bool showInfo =
        c.ShowInfoForPart(c.Position().Song().DisplayedText, c.Position().Song().Fields.ShowInfoOn);
    c.View().SetEnabled(Button::PrevFull, false);
    c.EndNextSongCue();
    const QString label = c.Position().Song().DisplayedText;
    c.ScrollPartIntoView(label);
    c.View().ResetLabelColors();
    const bool projected = c.ProjectPart(label, showInfo);
    c.View().SetEnabled(Button::PrevFull, true);
    c.View().SetEnabled(Button::NextFull, true);
    if (!projected) {
        // The part stays unshown, so the console stays where it was.
        Restore(before);
        return false;
    }
    c.MarkPlayOrder();
    return true;
}

// The buttons after "<<": ">" as the page and the item allow, "<" off on a
// first page, "<<" off at the start of the queue.
void FullPartSteps::EndPrevFullStep() {
    LiveConsole& c = m_console;
    clsProjector& projector = c.Engine();
    const QueuePlace queue = c.Queue();
    if (!PartNavigation::NextPageEnabledAfterPreviousPart(projector.LastPiece(), queue)) {
        c.RestoreNextPageLook();
        c.View().SetEnabled(Button::NextSub, false);
    } else {
        c.View().SetEnabled(Button::NextSub, true);
    }
    if (projector.FirstPiece())
        c.View().SetEnabled(Button::PrevSub, false);
    if (c.Position().Song().NextTextIndex <= 1 && queue.Active() && queue.Selected() <= 1)
        c.View().SetEnabled(Button::PrevFull, false);
    c.FlashFreezeUnlessFrozen();
}

// "<<" before the first part opens the previous queue item: a song, which
// "<<" goes on into from after its last part (the result: whether the
// projector was not frozen, so the song's step lets go of it once it ends);
// a Bible verse in slideshow mode at its last page (held frozen while it
// pages through); anything else ends the road.
std::optional<bool> FullPartSteps::CrossIntoPreviousItem() {
    LiveConsole& c = m_console;
    clsProjector& projector = c.Engine();
    c.View().SelectQueueItem(c.Queue().Selected() - 1);
    const bool wasFrozen = projector.Frozen();
    const bool slideshow = c.Modes().SlideshowMode();
    const QString code = c.Queue().SelectedCode();
    if (QueuePlace::IsVerse(code) && !wasFrozen && slideshow)
        LiveOutput::Of(projector).Freeze();
    c.lstQueList_DBLClick();
    if (QueuePlace::IsSong(code)) {
        c.Position().Song().GoToPlayOrderEnd();
        if (c.Queue().SelectedIsLast())
            c.View().SetEnabled(Button::NextFull, false);
        return !wasFrozen;
    }
    if (QueuePlace::IsVerse(code) && slideshow) {
        while (c.View().Enabled(Button::NextSub))
            c.cmdNextSub_Click();
        if (!wasFrozen)
            LiveOutput::Of(projector).Unfreeze();
    } else {
        c.ResetPageButtons();
    }
    return std::nullopt;
}
