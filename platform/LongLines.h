#pragma once

#include <QString>
#include <QStringList>

// Where a text is shown without wrapping (the console's part boxes, the
// projector, list rows, captions, song information lines, printouts), each
// line is laid out whole, however little of it is seen: a verse of one line
// of a megabyte kept the console busy for minutes on every repaint and click,
// and a title of 200,000 characters for most of a minute and gigabytes on
// every page. These cut what is shown; the texts themselves are held and
// stored whole.

// As much of a line as a text box that does not wrap shows: more than the
// widest box holds.
constexpr qsizetype BoxLineLength = 1000;
// As much of a line as the projector draws: more than the widest screen
// holds at any size that can still be read. The projector shrinks a line
// that does not fit a point at a time, measuring it at each size.
constexpr qsizetype ScreenLineLength = 2000;

// A one-line text as a list row, a caption or a song information line shows
// it: the text itself when it has at most max characters, else its first max
// characters (never half a surrogate pair) and an ellipsis marking the cut.
// Its cost does not grow with the text.
QString CutLine(const QString& text, qsizetype max = BoxLineLength);
// A path or name as a place that shows one line shows it when its end
// matters as much as its start (the file's name is at the end): the text
// itself when it has at most max characters, else its first and last
// characters, an ellipsis for the middle left out (never half a surrogate
// pair). Its cost does not grow with the text.
QString MiddleCut(const QString& text, qsizetype max);
// CutLine on each text.
QStringList CutLines(const QStringList& texts, qsizetype max = BoxLineLength);

// The first max characters of a line (never half a surrogate pair); the
// line itself when it is no longer.
QString LineStart(const QString& line, qsizetype max);
// Every line longer than max characters cut after max of them, an ellipsis
// marking the cut. Lines end at LF, CR and the paragraph separator, where a
// text box starts a new block.
QString CutLongLines(const QString& text, qsizetype max);

// As many lines of one text as are ever laid out: the projector pages no
// part or passage longer than this, and a box shows no more of one. A box
// that took a part of a million short lines whole kept the console busy for
// seconds and hundreds of megabytes at every opening of the song.
constexpr qsizetype ShownLineCount = 10000;
// Whether a text has more than maxLines lines, counted as the projector
// counts them: CR LF, a bare LF and a bare CR each end a line, a text that
// ends with a line end ends with an empty line, the empty text has none. The
// paragraph and line separators, where a box breaks a line, end one too. It
// reads no further than the line past maxLines.
bool MoreLinesThan(const QString& text, qsizetype maxLines);
// The first maxLines lines of a text (counted as MoreLinesThan counts them),
// without the line end after the last; the text itself when it has no more.
// For a box the user types in, where a mark of the cut would be stored.
QString FirstLines(const QString& text, qsizetype maxLines);
// CutLongLines on the first maxLines lines (counted as MoreLinesThan counts
// them) and an ellipsis on a line of its own for the lines left out. It
// reads no further than the last line it shows.
QString CutLongLines(const QString& text, qsizetype max, qsizetype maxLines);

// A text from a file or a user as a place that shows one line shows it (a
// caption, a menu entry, a list row, a one-line label): CutLine's cut, then
// each control character (line ends and tabs among them) shown as its
// visible picture, and the bidirectional embeddings, overrides, isolates and
// marks dropped, so that a title can neither break the line nor turn the
// rest of a caption around. Its cost does not grow with the text.
QString OneLine(const QString& text, qsizetype max = BoxLineLength);
// OneLine on each text.
QStringList OneLines(const QStringList& texts, qsizetype max = BoxLineLength);
// A text of several lines (a message, a label that wraps) as such a place
// shows it: at most maxLines lines, each cut as CutLongLines cuts it, the
// line ends kept and every other control character and bidirectional
// control treated as OneLine treats them; an ellipsis on a line of its own
// marks lines left out. It reads no further than the last line it shows.
QString ShownLines(const QString& text, qsizetype maxLine, qsizetype maxLines);
// A text from a file or a user for a place that takes its text as markup
// where it looks like markup (a what's-this or a tool tip): OneLine's line,
// turned into the markup that shows exactly those characters, so that a tag
// in it is shown, never followed (an image tag would load what it names).
QString OneLineAsMarkup(const QString& text, qsizetype max = BoxLineLength);
