/*
 * Turns the gradient's colour text into a 32-bit value.
 */
#include "verses/VerseOptions.h"

#include "platform/SettingsFileReader.h"

#include <cmath>
#include <limits>

qint32 VerseOptions::GradientColor() const {
    const double value =
        SettingsFileReader::RoundHalfEven(SettingsFileReader::NumberAtStart(GradientColorText));
    // Tested before the cast, since converting an out-of-range double is undefined.
    if (!std::isfinite(value) || value < std::numeric_limits<qint32>::min() ||
        value > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(value);
}
