/*
 * Does the position bar's arithmetic and paints its fill, keeping no state.
 */
#include "media/PositionBar.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

QColor PositionBar::FillColor(int x) {
    // Column 100 gives 124.2, so 124; column 256 gives -0.6, which rounds to -1 and is drawn
    // black.
    const long level = std::lrint(204.2 - 0.8 * x);
    if (level < 0)
        return QColor(0, 0, 0);
    const int v = int(std::min(level, 255L));
    return QColor(0, v, v);
}

QImage PositionBar::FillPicture(QSize size) {
    QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter p(&picture);
    for (int x = 0; x < picture.width(); ++x) {
        p.setPen(FillColor(x));
        p.drawLine(x, 0, x, picture.height() - 1);
    }
    return picture;
}

int PositionBar::FilledColumns(double position, double length, int width) {
    // Written as !(length > 0) so that a length that is not a number also fails.
    if (!(length > 0) || !std::isfinite(position) || !std::isfinite(length) || width <= 0)
        return 0;
    const double columns = position / length * width;
    // Clamped before rounding, since a huge quotient would not fit an int.
    return Clamp(int(std::lrint(std::clamp(columns, 0.0, double(width)))), width);
}

int PositionBar::Clamp(int x, int width) {
    return std::clamp(x, 0, std::max(width, 0));
}

int PositionBar::SeekPercent(int x, int width) {
    if (width <= 0)
        return 0;
    // On a bar 8 wide, x = 1 is 12.5 and gives 12. x isn't clamped here.
    return int(std::lrint(double(x) / width * 100.0));
}

double PositionBar::SeekPosition(double length, int percent) {
    return length * percent / 100.0;
}
