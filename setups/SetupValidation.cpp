/*
 * Reads the line limits and the monitor as rounded doubles and returns the first refusal. Each
 * number is tested against the range of its integer type before it is compared, so a huge entry is
 * refused and not wrapped.
 */
#include "setups/SetupValidation.h"

#include "platform/SettingsFileReader.h"

#include <limits>

double SetupValidation::NumberOf(const QString& text) {
    return SettingsFileReader::RoundHalfEven(SettingsFileReader::NumberAtStart(text));
}

namespace {
// Compares as doubles, because casting an out-of-range double to an integer is undefined. 40000
// fits qint32 but not qint16, which ends at 32767.
template <typename T> bool Fits(double n) {
    return n >= double(std::numeric_limits<T>::min()) && n <= double(std::numeric_limits<T>::max());
}
} // namespace

std::optional<SetupValidation::Refusal> SetupValidation::Check(const QString& minLines,
                                                               const QString& maxLines,
                                                               const QString& monitor,
                                                               int monitorCount) {
    const QString needNumber = QStringLiteral("Need a number!");
    const double min = NumberOf(minLines);
    if (!Fits<qint32>(min))
        return Refusal{needNumber, QStringLiteral("Invalid projector minimum lines entry.")};
    const double max = NumberOf(maxLines);
    if (!Fits<qint32>(max))
        return Refusal{needNumber, QStringLiteral("Invalid projector Maximum lines entry.")};
    // Rounding has already happened, so "4" and "4.4" are both 4 and are refused as equal.
    if (min >= max)
        return Refusal{QStringLiteral("Max/min lines discrepancy!"),
                       QStringLiteral("Maximum lines must be greater than minimum lines.")};
    const double n = NumberOf(monitor);
    if (!Fits<qint16>(n))
        return Refusal{needNumber, QStringLiteral("Invalid monitor number.")};
    // Monitor 1 is always there, whatever the count says.
    if (n < 1 || (n > monitorCount && n != 1))
        return Refusal{
            QStringLiteral("Invalid monitor number!"),
            QStringLiteral("Invalid monitor number. Must be between 1 and %1.").arg(monitorCount)};
    return std::nullopt;
}
