#pragma once

#include <QString>
#include <QtGlobal>

// The hours, minutes and seconds texts of the video windows' time line: a
// clip's length and its position. Hours have no leading zero and as many
// digits as they need; minutes and seconds always two.
struct ClipTime {
    QString TimeHours = QStringLiteral("0");
    QString TimeMinutes = QStringLiteral("00");
    QString TimeSeconds = QStringLiteral("00");

    // "h:mm:ss".
    QString Text() const;

    // Whole seconds cut into hours, minutes and seconds; a negative count
    // (no player reports one for a real clip) reads as 0.
    static ClipTime SplitTime(qint32 s);
    // Seconds as the player reports them to the nearest whole second, halves
    // to the even neighbour; what is no number, or too large, reads as 0.
    static qint32 WholeSeconds(double seconds);

    // The time line right after a clip is loaded: the position's hours with
    // two digits, as the line has always shown it before the first tick.
    static QString LoadedLine(const ClipTime& length);
    // The time line of every tick: position, then length.
    static QString PlayingLine(const ClipTime& position, const ClipTime& length);

    bool operator==(const ClipTime&) const = default;
};
