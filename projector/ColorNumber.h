#pragma once

#include <QColor>

// Colours are kept in settings and files as numbers: red + 256 x green +
// 65536 x blue.
inline QColor ColorFromNumber(qint32 number) {
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

inline qint32 NumberFromColor(const QColor& color) {
    return color.red() + 256 * color.green() + 65536 * color.blue();
}
