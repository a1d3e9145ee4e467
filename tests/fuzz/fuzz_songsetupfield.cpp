// A song's setup field (song field 36, "setup[;transition]" or
// "setup;*transition") from a song file: the console's readers over any text,
// and each of its writers keeps what it does not change.
#include "console/CurrentSong.h"
#include "console/SongSetupField.h"
#include "settings/Transition.h"
#include "tests/fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString field = QString::fromUtf8(FuzzHome::Bytes(data, size));
    const QString setup = CurrentSong::SetupFilePart(field);
    const QString transition = CurrentSong::TransitionPart(field);
    const bool keptOnly = CurrentSong::KeepsTransitionOnly(field);
    FuzzHome::Require(!setup.contains(QLatin1Char(';')), "the setup part ends at the first ;");
    CurrentSong::TransitionCaption(Transition(transition));
    CurrentSong song;
    song.SongSetupField = field;
    song.OwnSetupFile(false);
    FuzzHome::Require(song.OwnSetupFile(true).isEmpty(), "the default overrides the song's own");

    // A transition that starts with "*" of its own cannot be told from the
    // "*" that marks it kept only: the field holds no such transition.
    if (transition.startsWith(QLatin1Char('*')))
        return 0;
    // The mark is read as a "*" anywhere in the field, as the field has
    // always been read, so a setup file or transition holding one reads as
    // marked: the mark's checks leave such fields alone.
    const bool starFree =
        !setup.contains(QLatin1Char('*')) && !transition.contains(QLatin1Char('*'));
    const QString newFile = QStringLiteral("Evening.prj");
    const QString withFile = SongSetupField::WithSetupFile(field, newFile);
    FuzzHome::Require(CurrentSong::SetupFilePart(withFile) == newFile, "the new setup file");
    FuzzHome::Require(CurrentSong::TransitionPart(withFile) == transition,
                      "a new setup file keeps the transition");

    const QString newTransition = QStringLiteral("Iris Out 15 0 None --- 10");
    const QString withTransition = SongSetupField::WithTransition(field, newTransition);
    FuzzHome::Require(CurrentSong::SetupFilePart(withTransition) == setup,
                      "a new transition keeps the setup file");
    FuzzHome::Require(CurrentSong::TransitionPart(withTransition) == newTransition,
                      "the new transition");
    FuzzHome::Require(!starFree || !CurrentSong::KeepsTransitionOnly(withTransition),
                      "a chosen one plays");

    for (const bool useDefault : {true, false}) {
        const QString ticked = SongSetupField::WithUseDefaultTransition(field, useDefault);
        FuzzHome::Require(CurrentSong::SetupFilePart(ticked) == setup,
                          "the default transition's box keeps the setup file");
        FuzzHome::Require(CurrentSong::TransitionPart(ticked) == transition,
                          "the default transition's box keeps the transition");
        FuzzHome::Require(!starFree || CurrentSong::KeepsTransitionOnly(ticked) ==
                                           (useDefault && !transition.isEmpty()),
                          "the box ticked keeps the transition unplayed");
    }
    // Nothing changed, nothing changes.
    FuzzHome::Require(!starFree || transition.isEmpty() ||
                          SongSetupField::WithUseDefaultTransition(field, keptOnly) == field,
                      "the box as it stands writes the field back");
    return 0;
}
