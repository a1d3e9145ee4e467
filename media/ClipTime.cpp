#include "media/ClipTime.h"

#include <cmath>
#include <limits>

QString ClipTime::Text() const {
    return TimeHours + QLatin1Char(':') + TimeMinutes + QLatin1Char(':') + TimeSeconds;
}

ClipTime ClipTime::SplitTime(qint32 s) {
    s = std::max(s, 0);
    const qint32 m = s / 60;
    ClipTime t;
    t.TimeSeconds = QStringLiteral("%1").arg(s % 60, 2, 10, QLatin1Char('0'));
    t.TimeHours = QString::number(m / 60);
    t.TimeMinutes = QStringLiteral("%1").arg(m % 60, 2, 10, QLatin1Char('0'));
    return t;
}

qint32 ClipTime::WholeSeconds(double seconds) {
    if (!std::isfinite(seconds) || std::fabs(seconds) > std::numeric_limits<qint32>::max())
        return 0;
    // lrint rounds by the current mode, which is to the nearest with halves
    // to even unless someone changed it: nothing in this program does.
    return qint32(std::lrint(seconds));
}

QString ClipTime::LoadedLine(const ClipTime& length) {
    return QStringLiteral("00:00:00 - ") + length.Text();
}

QString ClipTime::PlayingLine(const ClipTime& position, const ClipTime& length) {
    return position.Text() + QStringLiteral(" - ") + length.Text();
}
