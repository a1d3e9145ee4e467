#include "console/FullPartSteps.h"

#include "console/ConsoleActivity.h"
#include "console/ConsoleFocus.h"
#include "console/ConsoleHandlers.h"
#include "console/ConsoleModes.h"
#include "console/ConsoleView.h"
#include "console/CurrentSongSteps.h"
#include "console/EngineSource.h"
#include "console/MacroRecorder.h"
#include "console/PagesAhead.h"
#include "console/PartBoxScrolling.h"
#include "console/PartNavigation.h"
#include "console/PartShowing.h"
#include "console/QueuePlace.h"
#include "console/SongPosition.h"
#include "live/LiveOutput.h"
#include "projector/clsProjector.h"

#include <vector>

using Button = ConsoleView::Button;
using Timer = ConsoleView::Timer;

FullPartSteps::FullPartSteps(ConsoleView& view, SongPosition& position, const ConsoleModes& modes,
                             const ConsoleActivity& activity, const ConsoleFocus& focus,
                             MacroRecorder& recorder, PagesAhead& pagesAhead, PartShowing& parts,
                             PartBoxScrolling& partBoxes, CurrentSongSteps& song,
                             ConsoleHandlers& handlers, const EngineSource& engines)
    : m_view(view), m_position(position), m_modes(modes), m_activity(activity), m_focus(focus),
      m_recorder(recorder), m_pagesAhead(pagesAhead), m_parts(parts), m_partBoxes(partBoxes),
      m_song(song), m_handlers(handlers), m_engines(engines) {}

// ">>": the next part of the play order, or past the last one the next
// queue item. A song opened so stands before its first part, and the press
// goes on into it; each song the press crossed into ends its step as the
// press itself does, innermost first.
void FullPartSteps::cmdNextFull_Click() {
    {
        const PagesAhead::Hold held(m_pagesAhead);
        int steps = 0;
        for (bool crossed = true; crossed;) {
            crossed = false;
            ++steps;
            if (m_position.Song().NextTextIndex < m_position.Song().Order.Count()) {
                // A refused part ends its step where it stands.
                if (!StepToNextPart())
                    --steps;
            } else if (m_parts.Queue().HasNext()) {
                crossed = CrossIntoNextItem();
            }
        }
        for (int i = 0; i < steps; ++i)
            EndNextFullStep();
    }
    m_pagesAhead.ForecastPages();
}

FullPartSteps::PlayPosition FullPartSteps::Position() const {
    return {m_position.Song().NextTextIndex, m_position.Song().DisplayedText,
            m_position.StepDirection()};
}

void FullPartSteps::Restore(const PlayPosition& position) {
    m_position.SetNextTextIndex(position.NextTextIndex);
    m_position.SetDisplayedText(position.DisplayedText);
    m_position.SetStepDirection(position.StepDirection);
}

bool FullPartSteps::StepToNextPart() {
    if (!m_activity.DoingPlayOrder())
        m_recorder.MacroRecord(QStringLiteral("Next full"), QString());
    const PlayPosition before = Position();
    const bool showInfo =
        m_parts.ShowInfoForPart(m_position.Song().Order.Label(m_position.Song().NextTextIndex + 1),
                                m_position.Song().Fields.ShowInfoOn);
    m_position.StepPlayOrder(1);
    m_position.SetStepDirection(1);
    m_view.SetEnabled(Button::NextFull, false);
    const QString label = m_position.Song().DisplayedText;
    m_partBoxes.ScrollPartIntoView(label);
    m_view.StopTimer(Timer::NextSub);
    const bool projected = m_parts.ProjectPart(label, showInfo);
    m_view.StartTimer(Timer::NextSub);
    m_view.SetEnabled(Button::NextFull, true);
    if (!projected) {
        // The part stays unshown, so the console stays where it was.
        Restore(before);
        return false;
    }
    if (m_position.Song().NextTextIndex > 1)
        m_view.SetEnabled(Button::PrevFull, true);
    if (m_position.Song().NextTextIndex == m_position.Song().Order.Count() &&
        m_parts.Queue().SelectedIsLast())
        m_view.SetEnabled(Button::NextFull, false);
    m_view.ResetLabelColors();
    m_song.MarkPlayOrder();
    return true;
}

// The buttons after ">>": the "Next queue" cue on the last part while an
// item follows, ">" as the page and the item allow, "<" off.
void FullPartSteps::EndNextFullStep() {
    const QueuePlace queue = m_parts.Queue();
    if (m_position.Song().NextTextIndex == m_position.Song().Order.Count() && queue.HasNext())
        m_position.SetNextSongFlash(true);
    switch (PartNavigation::NextPageAfterNextPart(m_engines.Engine().LastPiece(), queue,
                                                  m_focus.Has(ConsoleFocus::Control::QueueList),
                                                  m_modes.SlideshowMode())) {
    case PartNavigation::ButtonState::Disabled:
        m_view.SetEnabled(Button::NextSub, false);
        m_parts.RestoreNextPageLook();
        break;
    case PartNavigation::ButtonState::Enabled:
        m_view.SetEnabled(Button::NextSub, true);
        break;
    case PartNavigation::ButtonState::Kept:
        break;
    }
    m_parts.FlashFreezeUnlessFrozen();
    m_view.SetEnabled(Button::PrevSub, false);
}

// ">>" past the last part opens the next queue item: true for a song, which
// ">>" goes on into; a last item that is no song ends the road. A song that
// could not be read stops the press on its item after its one message: the
// console still stands at the end of the song before, so going on would
// open every later item, each with a message of its own, in one press. The
// next press goes on from that item.
bool FullPartSteps::CrossIntoNextItem() {
    m_view.SelectQueueItem(m_parts.Queue().Selected() + 1);
    const int loaded = m_position.SongsLoaded();
    m_handlers.lstQueList_DBLClick();
    const QueuePlace queue = m_parts.Queue();
    if (QueuePlace::IsSong(queue.SelectedCode()))
        return m_position.SongsLoaded() != loaded;
    if (queue.SelectedIsLast()) {
        m_parts.ResetPageButtons();
        m_view.SetEnabled(Button::NextFull, false);
        m_song.EndNextSongCue();
    }
    return false;
}

// "<<": the previous part of the play order, or before the first one the
// previous queue item. A song opened so stands after its last part, and the
// press goes on into it; each song the press crossed into ends its step as
// the press itself does and then lets go of the projector it found
// unfrozen, innermost first.
void FullPartSteps::cmdPrevFull_Click() {
    {
        const PagesAhead::Hold held(m_pagesAhead);
        // For each song crossed into: whether the projector was not frozen.
        std::vector<bool> unfreezeAfter;
        bool ended = true;
        for (;;) {
            if (m_position.Song().NextTextIndex > 1) {
                // A refused part ends no step where it stands.
                ended = StepToPreviousPart();
                break;
            }
            if (!m_parts.Queue().HasPrevious())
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
                LiveOutput::Of(m_engines.Engine()).Unfreeze();
            unfreezeAfter.pop_back();
            EndPrevFullStep();
        }
    }
    m_pagesAhead.ForecastPages();
}

bool FullPartSteps::StepToPreviousPart() {
    m_recorder.MacroRecord(QStringLiteral("Previous full"), QString());
    const PlayPosition before = Position();
    m_position.SetStepDirection(-1);
    m_position.StepPlayOrder(-1);
    const bool showInfo = m_parts.ShowInfoForPart(m_position.Song().DisplayedText,
                                                  m_position.Song().Fields.ShowInfoOn);
    m_view.SetEnabled(Button::PrevFull, false);
    m_song.EndNextSongCue();
    const QString label = m_position.Song().DisplayedText;
    m_partBoxes.ScrollPartIntoView(label);
    m_view.ResetLabelColors();
    const bool projected = m_parts.ProjectPart(label, showInfo);
    m_view.SetEnabled(Button::PrevFull, true);
    m_view.SetEnabled(Button::NextFull, true);
    if (!projected) {
        // The part stays unshown, so the console stays where it was.
        Restore(before);
        return false;
    }
    m_song.MarkPlayOrder();
    return true;
}

// The buttons after "<<": ">" as the page and the item allow, "<" off on a
// first page, "<<" off at the start of the queue.
void FullPartSteps::EndPrevFullStep() {
    clsProjector& projector = m_engines.Engine();
    const QueuePlace queue = m_parts.Queue();
    if (!PartNavigation::NextPageEnabledAfterPreviousPart(projector.LastPiece(), queue)) {
        m_parts.RestoreNextPageLook();
        m_view.SetEnabled(Button::NextSub, false);
    } else {
        m_view.SetEnabled(Button::NextSub, true);
    }
    if (projector.FirstPiece())
        m_view.SetEnabled(Button::PrevSub, false);
    if (m_position.Song().NextTextIndex <= 1 && queue.Active() && queue.Selected() <= 1)
        m_view.SetEnabled(Button::PrevFull, false);
    m_parts.FlashFreezeUnlessFrozen();
}

// "<<" before the first part opens the previous queue item: a song, which
// "<<" goes on into from after its last part (the result: whether the
// projector was not frozen, so the song's step lets go of it once it ends);
// a Bible verse in slideshow mode at its last page (held frozen while it
// pages through); anything else ends the road.
std::optional<bool> FullPartSteps::CrossIntoPreviousItem() {
    clsProjector& projector = m_engines.Engine();
    m_view.SelectQueueItem(m_parts.Queue().Selected() - 1);
    const bool wasFrozen = projector.Frozen();
    const bool slideshow = m_modes.SlideshowMode();
    const QString code = m_parts.Queue().SelectedCode();
    if (QueuePlace::IsVerse(code) && !wasFrozen && slideshow)
        LiveOutput::Of(projector).Freeze();
    const int loaded = m_position.SongsLoaded();
    m_handlers.lstQueList_DBLClick();
    if (QueuePlace::IsSong(code)) {
        // A song that could not be read leaves the song before in place:
        // the press stops on its item rather than step back through the
        // wrong song.
        if (m_position.SongsLoaded() == loaded)
            return std::nullopt;
        m_position.GoToPlayOrderEnd();
        if (m_parts.Queue().SelectedIsLast())
            m_view.SetEnabled(Button::NextFull, false);
        return !wasFrozen;
    }
    if (QueuePlace::IsVerse(code) && slideshow) {
        while (m_view.Enabled(Button::NextSub))
            m_handlers.cmdNextSub_Click();
        if (!wasFrozen)
            LiveOutput::Of(projector).Unfreeze();
    } else {
        m_parts.ResetPageButtons();
    }
    return std::nullopt;
}
