#pragma once

#include <QColor>

// Colour numbers as the settings keep them: red + 256 green + 65536 blue.
// Bits above the blue byte are ignored.
QColor ColorFromNumber(qint32 number);
qint32 NumberFromColor(const QColor& color);
