/*
 * Each function builds a temporary Transition or TransitionPart from the text it is given and
 * returns one part, word or number of it. Nothing is kept between calls. EntryTransition and
 * ExitTransition cut a part out of the whole string, and the readers of type, direction and speed
 * take such a part, not the whole string.
 */
#include "projector/TransitionString.h"

#include "settings/Transition.h"

QString EntryTransition(const QString& transition) {
    return Transition(transition).Entrance().Text();
}

QString ExitTransition(const QString& transition) {
    return Transition(transition).Exit().Text();
}

QString TransitionColor(const QString& transition) {
    return Transition(transition).ColorWord();
}

QString TransitionType(const QString& part) {
    return TransitionPart(part).Type().Word();
}

QString TransitionDirection(const QString& part) {
    return TransitionPart(part).Direction().Word();
}

QString TransitionSpeed(const QString& part) {
    return TransitionPart(part).Speed();
}

qint32 TransitionColorNumber(const QString& transition) {
    return Transition(transition).ColorNumber();
}

qint32 ColorWordNumber(const QString& word) {
    return Transition::ColorWordNumber(word);
}

int TransitionSpeedNumber(const QString& part) {
    return TransitionPart(part).SpeedNumber();
}

int UsableTransitionSpeed(const QString& part) {
    return TransitionPart(part).UsableSpeed();
}

// The arguments follow the order of the words in the string, with the colour between entrance and
// exit.
QString JoinTransition(const QString& entranceType, const QString& entranceDirection,
                       int entranceSpeed, qint32 color, const QString& exitType,
                       const QString& exitDirection, int exitSpeed) {
    return Transition::Join(entranceType, entranceDirection, entranceSpeed, color, exitType,
                            exitDirection, exitSpeed)
        .Text();
}
