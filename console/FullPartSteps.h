#pragma once

#include <QString>
#include <optional>

class LiveConsole;

// The console's part steps, ">>" and "<<": the next or the previous part of
// the play order, and past either end the next or the previous queue item,
// into which the press goes on when it is a song. A part the engine refuses
// leaves the console where it stood.
class FullPartSteps {
public:
    explicit FullPartSteps(LiveConsole& console);
    FullPartSteps(const FullPartSteps&) = delete;
    FullPartSteps& operator=(const FullPartSteps&) = delete;

    void cmdNextFull_Click();
    void cmdPrevFull_Click();
    // ">>": true when it opened a song, which it goes on into. "<<": for a
    // song, which it goes on into from after its last part, whether the
    // projector was not frozen; nothing for any other item.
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

    LiveConsole& m_console;
};
