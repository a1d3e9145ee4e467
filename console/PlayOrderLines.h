#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// What the play order window draws and where its lines stand: the play
// order's labels (or a placeholder), one a line under one empty line, and
// which line a click falls on. Positions are in the window's pixels.
class PlayOrderLines {
public:
    // The text last drawn: labels each ended by CR LF, or a placeholder.
    QString PlayOrderText;
    int LineCount = 0;
    int LineHeight = 0;
    int FirstLineTop = 0;
    // The lines are play order entries, not a placeholder.
    bool LinesClickable = false;

    // Takes text to draw with lines lineHeight high; the first line stands
    // one line down.
    void Take(const QString& text, int lineHeight);
    // The lines to draw, from 1.
    QString Line(int n) const;
    // The window's inner height for the lines: one empty line above them
    // and one below.
    int InnerHeight(int sampleHeight) const { return (LineCount + 2) * sampleHeight; }
    // The 1-based line a click at y falls on; nothing above or below the
    // lines, or on a placeholder.
    std::optional<int> LineAt(int y) const;
    // The macro event of a click on line n: "Play order", two blanks, n.
    static QString MacroEvent(int n);
    // The entry ClickItem is given: a number, or text with a leading blank.
    static std::optional<int> EntryNumber(const QVariant& item);
};
