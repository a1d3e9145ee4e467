#pragma once

#include <QString>

// Where a text is shown without wrapping (the console's part boxes, the
// projector), each line is laid out whole, however little of it is seen: a
// verse of one line of a megabyte kept the console busy for minutes on every
// repaint and click. These cut what is shown; the texts themselves are held
// and stored whole.

// As much of a line as a text box that does not wrap shows: more than the
// widest box holds.
constexpr qsizetype BoxLineLength = 1000;
// As much of a line as the projector draws: more than the widest screen
// holds at any size that can still be read. The projector shrinks a line
// that does not fit a point at a time, measuring it at each size.
constexpr qsizetype ScreenLineLength = 2000;

// The first max characters of a line (never half a surrogate pair); the
// line itself when it is no longer.
QString LineStart(const QString& line, qsizetype max);
// Every line longer than max characters cut after max of them, an ellipsis
// marking the cut. Lines end at LF, CR and the paragraph separator, where a
// text box starts a new block.
QString CutLongLines(const QString& text, qsizetype max);
