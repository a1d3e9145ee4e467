#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

// The video panel's position bar: its fill fades from cyan at the left to
// black from column 255 on, and is drawn as far as the clip has played; a
// press or drag on it seeks in whole percent of the clip.
class PositionBar {
public:
    // The colour of fill column x: red 0, green and blue 204.2 - 0.8 x to the
    // nearest whole number, black where that falls below 0.
    static QColor FillColor(int x);
    // The whole fill picture of a bar of that size.
    static QImage FillPicture(QSize size);

    // How many columns of a bar width pixels wide the fill covers at a
    // position into a clip of length (both in seconds): none while the length
    // is unknown (0) or the reading is no number, never past the bar.
    static int FilledColumns(double position, double length, int width);
    // x kept within the bar: 0 to width.
    static int Clamp(int x, int width);
    // The whole percent a press at x on a bar width pixels wide seeks to,
    // halves to the even neighbour; 0 on a bar of no width.
    static int SeekPercent(int x, int width);
    // The position in seconds that percent of a clip of length stands for.
    static double SeekPosition(double length, int percent);
};
