#pragma once

#include "settings/TransitionModes.h"

#include <QString>

// One half of a transition string, the entrance or the exit: three words,
// the effect, its direction and its speed, as in "Iris Out 15". It keeps its
// text as given and reads the words from it; the readers never fail: a word
// the text lacks reads as empty, and two blanks in a row enclose an empty
// word. An empty part reads as "None --- 25".
class TransitionPart {
public:
    TransitionPart() = default;
    TransitionPart(const QString& text) : m_text(text) {}
    TransitionPart(const TransitionEffectWord& type, const EffectDirectionWord& direction,
                   const QString& speed);

    const QString& Text() const { return m_text; }
    bool IsEmpty() const { return m_text.isEmpty(); }
    bool operator==(const TransitionPart& other) const { return m_text == other.m_text; }

    // Word 1.
    TransitionEffectWord Type() const;
    // Word 2.
    EffectDirectionWord Direction() const;
    // The last word.
    QString Speed() const;
    // The speed word as a number, rounded half to even; a text that is not a
    // number reads as 0.
    int SpeedNumber() const;
    // The speed an effect runs at: the editor's range 10 to 30, so that a
    // hand-edited or damaged word can neither stall nor divide by zero.
    int UsableSpeed() const;

    // Word n (from 1) of a text of words separated by single blanks; "" when
    // the text has no such word.
    static QString WordOf(const QString& text, int n);
    // Position of the n-th blank (from 1), -1 when the text has fewer.
    static qsizetype NthBlank(const QString& text, int n);
    // A word as a number, the way the transition words are read: the number
    // at its start, 0 for none.
    static double NumberOf(const QString& word);

private:
    QString m_text;
};
