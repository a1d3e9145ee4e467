#pragma once

#include <QString>
#include <QStringList>

// The question "Check spelling now" asks about each unknown word of a box:
// the word with its line, and what to do with it. The song editor's window
// gives its spelling window (frmCheckSpelling); tests give a scripted one.
class SpellCheckDialog {
public:
    struct Question {
        QString word;
        // The line of the text that holds the word, and where it starts there.
        QString line;
        qsizetype column = 0;
        QStringList suggestions;
    };
    enum class Choice {
        Change, // the word becomes changeTo
        Ignore, // the word stays, and is not asked about again in this check
        Add,    // the word goes into the custom dictionary
        Close,  // the box's check ends here; what was changed stays
    };
    struct Answer {
        Choice choice = Choice::Close;
        QString changeTo;
    };

    virtual ~SpellCheckDialog() = default;
    // Asks about one word; the window stays up between the questions of one
    // check.
    virtual Answer Ask(const Question& question) = 0;
    // The check is over: the window goes.
    virtual void Finish() {}
};
