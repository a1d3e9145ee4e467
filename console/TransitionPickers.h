#pragma once

#include "settings/Transition.h"

#include <QString>
#include <optional>

class ConsoleView;
class EngineSource;
class PresentationLink;
class SongChoices;
class SongPosition;

// The live console's transition commands: one picker for each occasion that
// keeps its transition in the settings (default song, Bible verse, clear
// words, clear all, logo, show picture), and the current song's own
// transition and its "Use default transition" switch, kept in the song's
// setup field. Each runs the transition editor by one protocol; until the
// program has an editor they say so.
class TransitionPickers {
public:
    // The song's own transition is read back from its record through
    // choices; slides: the slide windows, whose open show ends before the
    // projector window shows under the editor.
    TransitionPickers(ConsoleView& view, SongPosition& position, SongChoices& choices,
                      const EngineSource& engines, PresentationLink& slides)
        : m_view(view), m_position(position), m_choices(choices), m_engines(engines),
          m_slides(slides) {}

    enum class Occasion { DefaultSong, BibleVerse, ClearWords, ClearAll, Logo, ShowPicture };
    // The editor's caption for an occasion; those of clear words and clear
    // all are keys the editor knows them by.
    static QString Caption(Occasion occasion);

    void mnuDefaultSongTransition_Click() { PickOccasion(Occasion::DefaultSong); }
    void mnuBibleTransition_Click() { PickOccasion(Occasion::BibleVerse); }
    void mnuClearWordsTransition_Click() { PickOccasion(Occasion::ClearWords); }
    void mnuClearAllTransition_Click() { PickOccasion(Occasion::ClearAll); }
    void mnuLogoTransition_Click() { PickOccasion(Occasion::Logo); }
    void mnuShowPictureTransition_Click() { PickOccasion(Occasion::ShowPicture); }
    // "Transition =": the current song's own transition, written into its
    // setup field; the song plays it from then on.
    void mnuCurrentSongTransition_Click();
    // "Use default transition": the song plays the default song transition
    // and keeps its own (";*"), or plays its own again (";").
    void mnuCurrentSongTransitionUseDefault_Click();
    // The transition in force after a change of the current song's: the
    // Bible verse transition while a verse of several pages is on the
    // projector, else the song's.
    void RestoreTransitionCurrent();

    // Runs the editor with that caption on a string ("" leaves it as it
    // loads); the string it built, nothing when cancelled or when there is
    // no editor (said so). LockExit: the clear editors' exit.
    std::optional<Transition> RunEditor(const QString& caption, const Transition& start,
                                        bool lockExit);

private:
    void PickOccasion(Occasion occasion);
    Transition& Setting(Occasion occasion) const;
    // The projector window shows under the editor on a one-monitor system
    // (an open slide window closes first), and goes again after.
    void ShowProjectorForEditor();
    void HideProjectorAfterEditor();
    // Writes the song's setup field; on failure says so once and the
    // console's copy goes back to the record's.
    bool WriteSetupField(const QString& field);

    ConsoleView& m_view;
    SongPosition& m_position;
    SongChoices& m_choices;
    const EngineSource& m_engines;
    PresentationLink& m_slides;
};
