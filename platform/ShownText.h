#pragma once

#include "platform/LongLines.h"

#include <QString>

class QPlainTextEdit;

// The one door for a text from a file or a user on its way into a text box,
// a list or a printout. A box lays out every line it holds, however little
// of it shows: a song part of four million short lines took a minute and two
// gigabytes in the queue list editor's song view, a passage of three million
// lines froze the console for a minute and a half. The door cuts such a
// text, by count of lines and by length, to what a window can show at once,
// and puts into words what it left out, so that the window can say so; the
// text itself is held and stored whole by whoever passed it.
class ShownText {
public:
    struct Bounds {
        // At most this many lines (counted as MoreLinesThan counts them).
        qsizetype lines = ShownLineCount;
        // Each line cut after this many characters, an ellipsis marking it.
        qsizetype lineLength = BoxLineLength;
        // No more than this many characters read: a text longer than this
        // is cut here before its lines are counted.
        qsizetype length = qsizetype(1) << 20;
    };

    ShownText() = default;
    // text: CR LF or LF line ends. what: the text as the words name it at
    // the start of a sentence ("The passage", "The song view"). keeper: what
    // keeps the whole text ("The queue file"), for the last line of the
    // words. Its cost does not grow past the bounds.
    static ShownText Of(const QString& text, const QString& what, const QString& keeper,
                        const Bounds& bounds);
    static ShownText Of(const QString& text, const QString& what, const QString& keeper) {
        return Of(text, what, keeper, Bounds());
    }

    // The text as the window shows it, its line ends as they came.
    const QString& Text() const { return m_text; }
    bool Cut() const { return !m_words.isEmpty(); }
    // What was cut, a line for each bound passed, and who keeps the whole
    // text; empty when the text is shown whole.
    const QString& Words() const { return m_words; }
    // The title of the box that tells the words.
    static QString Title() { return QStringLiteral("Text cut!"); }

    // Shows the text in a box, with the plain line ends a box takes.
    void ShowIn(QPlainTextEdit& box) const;

private:
    QString m_text;
    QString m_words;
};
