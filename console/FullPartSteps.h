#pragma once

#include <QString>
#include <optional>

class ConsoleActivity;
class ConsoleFocus;
class ConsoleHandlers;
class ConsoleModes;
class ConsoleView;
class CurrentSongSteps;
class EngineSource;
class MacroRecorder;
class PagesAhead;
class PartBoxScrolling;
class PartShowing;
class SongPosition;

// The console's part steps, ">>" and "<<": the next or the previous part of
// the play order, and past either end the next or the previous queue item,
// into which the press goes on when it is a song. A part the engine refuses
// leaves the console where it stood.
class FullPartSteps {
public:
    // parts, partBoxes, song and handlers: the console's steps around the
    // part shown, its part boxes, its current song and its buttons and
    // queue list as a click presses them.
    FullPartSteps(ConsoleView& view, SongPosition& position, const ConsoleModes& modes,
                  const ConsoleActivity& activity, const ConsoleFocus& focus,
                  MacroRecorder& recorder, PagesAhead& pagesAhead, PartShowing& parts,
                  PartBoxScrolling& partBoxes, CurrentSongSteps& song, ConsoleHandlers& handlers,
                  const EngineSource& engines);
    FullPartSteps(const FullPartSteps&) = delete;
    FullPartSteps& operator=(const FullPartSteps&) = delete;

    void cmdNextFull_Click();
    void cmdPrevFull_Click();
    // ">>": true when it opened a song, which it goes on into. "<<": for a
    // song, which it goes on into from after its last part, whether the
    // projector was not frozen; nothing for any other item. A song that
    // could not be read counts as no song: the press stops on its item.
    bool CrossIntoNextItem();
    std::optional<bool> CrossIntoPreviousItem();

private:
    // Where the console stands in the play order, kept while a part step
    // runs so that a refused part leaves it where it was.
    struct PlayPosition {
        int NextTextIndex;
        QString DisplayedText;
        int StepDirection;
    };
    PlayPosition Position() const;
    void Restore(const PlayPosition& position);
    // ">>" within the play order: false when the part was refused.
    bool StepToNextPart();
    void EndNextFullStep();
    // "<<" within the play order: false when the part was refused.
    bool StepToPreviousPart();
    void EndPrevFullStep();

    ConsoleView& m_view;
    SongPosition& m_position;
    const ConsoleModes& m_modes;
    const ConsoleActivity& m_activity;
    const ConsoleFocus& m_focus;
    MacroRecorder& m_recorder;
    PagesAhead& m_pagesAhead;
    PartShowing& m_parts;
    PartBoxScrolling& m_partBoxes;
    CurrentSongSteps& m_song;
    ConsoleHandlers& m_handlers;
    const EngineSource& m_engines;
};
