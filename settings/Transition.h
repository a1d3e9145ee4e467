#pragma once

#include "settings/TransitionPart.h"

#include <QString>

// A transition string as one value: seven words separated by single blanks,
// an entrance part (effect, direction, speed), a colour number and an exit
// part, for example "Iris Out 15 0 None --- 10". The empty string means no
// transition. The value keeps the text it was made from and gives it back
// unchanged, so a string that is not in the usual form survives a load and a
// save; the parts are read from it the way the transition code always has.
class Transition {
public:
    Transition() = default;
    Transition(const QString& text) : m_text(text) {}
    // The string the transition editor writes from its controls.
    static Transition Join(const TransitionEffectWord& entranceType,
                           const EffectDirectionWord& entranceDirection, int entranceSpeed,
                           qint32 color, const TransitionEffectWord& exitType,
                           const EffectDirectionWord& exitDirection, int exitSpeed);

    const QString& Text() const { return m_text; }
    bool IsEmpty() const { return m_text.isEmpty(); }
    bool operator==(const Transition& other) const { return m_text == other.m_text; }

    // Words 1 to 3 (everything before the third blank); empty for "".
    TransitionPart Entrance() const;
    // Words 5 to 7 (everything after the fourth blank); empty for "".
    TransitionPart Exit() const;
    // Word 4, the colour number as text; "0" for "".
    QString ColorWord() const;
    // The colour word as a colour number (red + 256 green + 65536 blue); a
    // text that is not a number reads as 0.
    qint32 ColorNumber() const { return ColorWordNumber(ColorWord()); }
    // A colour word on its own as a colour number, the same way.
    static qint32 ColorWordNumber(const QString& word);

private:
    QString m_text;
};
