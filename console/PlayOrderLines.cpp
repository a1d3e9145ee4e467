/*
 * Lays the play order out in lines and turns a click back into a line number. Take sets the text
 * and measures that Line and LineAt work from, so it comes first.
 */
#include "console/PlayOrderLines.h"

#include "core/PathsAndLines.h"
#include "platform/SettingsFileReader.h"

#include <cmath>

namespace {
const QString NotDefined = QStringLiteral("Not defined\r\n");
const QString NoSong = QStringLiteral("No song\r\n");
} // namespace

void PlayOrderLines::Take(const QString& text, int lineHeight) {
    PlayOrderText = text;
    // The piece after the final line end is empty.
    LineCount = int(text.count(QLatin1Char('\r')));
    LineHeight = lineHeight;
    FirstLineTop = lineHeight;
    // Compared whole, CR LF included: a placeholder worded differently elsewhere would become
    // clickable.
    LinesClickable = text != NotDefined && text != NoSong;
}

QString PlayOrderLines::Line(int n) const {
    return GetLine(n, PlayOrderText);
}

std::optional<int> PlayOrderLines::LineAt(int y) const {
    // Both edges are excluded, and a zero height never reaches the division. With height 20 and
    // three lines, y counts from 21 to 79; 45 gives 25 / 20 + 1 = 2.
    if (!LinesClickable || LineHeight <= 0 || y <= FirstLineTop ||
        y >= FirstLineTop + LineHeight * LineCount)
        return std::nullopt;
    return (y - FirstLineTop) / LineHeight + 1;
}

QString PlayOrderLines::MacroEvent(int n) {
    return QStringLiteral("Play order  %1").arg(n);
}

std::optional<int> PlayOrderLines::EntryNumber(const QVariant& item) {
    const double d = item.typeId() == QMetaType::QString
                         ? SettingsFileReader::NumberAtStart(item.toString())
                         : item.toDouble();
    // Checked before the cast, as converting NaN or a double beyond int's range is undefined.
    if (!std::isfinite(d) || std::fabs(d) > 1e6)
        return std::nullopt;
    return int(SettingsFileReader::RoundHalfEven(d));
}
