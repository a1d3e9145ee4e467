#pragma once

#include "settings/DefaultTransitions.h"

#include <QString>

// The transition string: seven words separated by single blanks, an entrance
// part (type, direction, speed), a colour number and an exit part (type,
// direction, speed), for example "Iris Out 15 0 None --- 10". The empty
// string means no transition.
//
// The readers never fail: a word the string lacks reads as empty, and two
// blanks in a row enclose an empty word.

// Words 1 to 3 (everything before the third blank); "" for "".
QString EntryTransition(const QString& transition);
// Words 5 to 7 (everything after the fourth blank); "" for "".
QString ExitTransition(const QString& transition);
// Word 4, the colour number as text; "0" for "".
QString TransitionColor(const QString& transition);

// The words of a three-word part.
// Word 1; "None" for "".
QString TransitionType(const QString& part);
// Word 2; "---" for "".
QString TransitionDirection(const QString& part);
// The last word; "25" for "".
QString TransitionSpeed(const QString& part);

// The colour word as a colour number (red + 256 green + 65536 blue); a text
// that is not a number reads as 0.
qint32 TransitionColorNumber(const QString& transition);
// A colour word on its own as a colour number, the same way.
qint32 ColorWordNumber(const QString& word);
// The speed word as a number, rounded half to even; a text that is not a
// number reads as 0.
int TransitionSpeedNumber(const QString& part);
// The speed an effect runs at: the editor's range 10 to 30, so that a hand-
// edited or damaged word can neither stall nor divide by zero.
int UsableTransitionSpeed(const QString& part);

// The string the transition editor writes from its controls.
QString JoinTransition(const QString& entranceType, const QString& entranceDirection,
                       int entranceSpeed, qint32 color, const QString& exitType,
                       const QString& exitDirection, int exitSpeed);
