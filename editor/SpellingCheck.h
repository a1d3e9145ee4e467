#pragma once

#include "editor/SpellCheckDialog.h"

#include <QString>
#include <QStringList>

class SpellChecker;

// One run of "Check spelling now" over the boxes of a song: each unknown
// word of a text is put to the spelling window in turn, and the text comes
// back with the user's changes. Words the user ignores are not asked about
// again in the same run; words added go into the custom dictionary every
// box shares, so they are known from then on.
class SpellingCheck {
public:
    SpellingCheck(SpellChecker& checker, SpellCheckDialog& dialog);

    // The dictionary can be loaded: the check can run.
    static bool WordAvailable(SpellChecker& checker);
    // The text (lines separated by CR LF) checked word by word; its line ends
    // stay as they are. A text that would come back shorter than two
    // characters comes back as it was sent.
    QString SpellCheckWithWord(const QString& text);

private:
    SpellChecker& m_checker;
    SpellCheckDialog& m_dialog;
    QStringList m_ignored;
};
