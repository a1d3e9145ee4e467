#pragma once

#include <QString>

class QImage;

// Draws icon number index of an icon file into the box at (1, 1), after
// clearing it. False (the box untouched) when the file gives no such icon.
bool DrawFileIcon(const QString& file, int index, QImage& box);
