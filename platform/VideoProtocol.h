#pragma once

#include "platform/CompanionLines.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The lines the program and its clip player (canticorama-video) send each
// other, one message a line in UTF-8: a word, whole numbers, and for some a
// text to the end of the line (a path or a message). Both sides read the
// other's bytes through this alone, so that a line too long, a word unknown
// or a number out of its range is refused in one place.
//
// Commands:  open ID PATH | play | pause | stop | seek MS | volume PERMILLE |
//            place X Y W H OVER | hide | close | sound ID PATH | ping N | quit
// Reports:   ready AUDIO | window ID | loaded ID MS W H | refused ID TEXT | sounding ID |
//            state S | ended | position MS | shown | pong N | error TEXT
//
// Each clip and sound a player is given has a number of its own (ID): the
// reports after "loaded", "refused" or "sounding" with its number are its
// news, and what comes before them news of what the player had before
// (ClipPlayerProcess::NextNumber), which the one who has it now drops.
// "place" names the program's window the clip stands over (an X window, 0
// for none): the clip's window is its transient, which the window manager
// keeps above it whatever it raises.
// "window" names the X window the clip shows in, once it is made: the
// program takes it off the screen itself when anything else goes up, also
// while the player is stopped or hung.
// "loaded" gives the clip's length and its picture's size (0 0 for none);
// "state" 0 stopped, 1 playing, 2 paused; "shown" once a clip's first picture
// is on the screen; "error" a fault of the clip playing (or the sound).
namespace VideoProtocol {

constexpr qsizetype MaxLine = CompanionLines::MaxLine;
// At most this many lines are taken from one read: the rest waits its turn.
constexpr int MaxLinesAtOnce = 256;

enum class Side { Command, Report };

struct Message {
    QString word;
    QList<qint64> numbers;
    QString text;
};

// The message a line holds, or nothing when it is none the side knows.
std::optional<Message> Parse(const QString& line, Side side);
// The line for a message (without its line end): a line end in the text
// becomes a space, and a text is cut to fit the line. For words, not paths.
QByteArray Line(const QString& word, const QList<qint64>& numbers = {},
                const QString& text = QString());
// The line for a command naming a path, which goes as it is or not at all:
// nothing for a path with a line end or a NUL, or too long for a line.
std::optional<QByteArray> PathLine(const QString& word, const QList<qint64>& numbers,
                                   const QString& path);
// Whether a path goes in a line as it is.
bool Carries(const QString& path);

using LineBuffer = CompanionLines;

} // namespace VideoProtocol
