// A transition string as a song file, a setup file or the transition editor
// hands it over: every reader over any text, the speed an effect runs at in
// its range, the text kept unchanged, and the parts read from it written back
// by the editor's join and read again the same.
#include "projector/TransitionString.h"
#include "settings/Transition.h"
#include "tests/fuzz/FuzzHome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(FuzzHome::Bytes(data, size));
    FuzzHome::Require(Transition(text).Text() == text, "the text is kept as given");
    const QString entrance = EntryTransition(text);
    const QString exit = ExitTransition(text);
    for (const QString& part : {entrance, exit}) {
        const int usable = UsableTransitionSpeed(part);
        FuzzHome::Require(usable >= 10 && usable <= 30, "an effect's speed from 10 to 30");
        FuzzHome::Require(!part.isEmpty() || (TransitionType(part) == QLatin1String("None") &&
                                              TransitionDirection(part) == QLatin1String("---") &&
                                              TransitionSpeed(part) == QLatin1String("25")),
                          "an empty part reads as None --- 25");
    }
    const qint32 color = TransitionColorNumber(text);
    FuzzHome::Require(color == ColorWordNumber(TransitionColor(text)), "one colour reading");

    // The editor's join of what was read: the same words, speeds and colour.
    const QString joined = JoinTransition(
        TransitionType(entrance), TransitionDirection(entrance), TransitionSpeedNumber(entrance),
        color, TransitionType(exit), TransitionDirection(exit), TransitionSpeedNumber(exit));
    const QString entranceAgain = EntryTransition(joined);
    const QString exitAgain = ExitTransition(joined);
    FuzzHome::Require(TransitionColorNumber(joined) == color, "the colour reads back the same");
    const auto wordsOf = [](const QString& part) {
        return QStringList{TransitionType(part), TransitionDirection(part),
                           QString::number(TransitionSpeedNumber(part))};
    };
    // A word that is a blank's worth of nothing, or that holds a blank of its
    // own (the exit takes the rest of the string), cannot come back as one
    // word: the join then reads differently, which the check leaves alone.
    const auto plain = [](const QString& part) {
        return !TransitionType(part).isEmpty() && !TransitionDirection(part).isEmpty() &&
               !TransitionType(part).contains(QLatin1Char(' ')) &&
               !TransitionDirection(part).contains(QLatin1Char(' '));
    };
    if (plain(entrance))
        FuzzHome::Require(wordsOf(entranceAgain) == wordsOf(entrance),
                          "the entrance reads back the same");
    if (plain(entrance) && plain(exit))
        FuzzHome::Require(wordsOf(exitAgain) == wordsOf(exit), "the exit reads back the same");
    return 0;
}
