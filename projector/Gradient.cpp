/*
 * Paints colour ramps as one pixel strips or nested outlines. PaintGradient picks the direction
 * and length from the type word, and a Ramp hands out the colours in order, so the strips must be
 * drawn from the gradient colour's side onward. PaintBoxGradient fills in a request for a whole
 * picture and prepares its format first.
 */
#include "projector/Gradient.h"

#include "projector/ColorNumber.h"
#include "projector/ImageSurface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// Under the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
int Nearest(double v) {
    return int(std::nearbyint(v));
}

// The colours of the ramp's elements, element 1 first.
class Ramp {
public:
    // The sum starts at one step, not zero. From red 200 to 0 over 100, the first element is 198,
    // the 100th is 0 and the 101st, at -2, is clamped to 0. A zero extent keeps the gradient
    // colour throughout.
    Ramp(qint32 gradient, qint32 back, double extent) {
        const QColor g = ColorFromNumber(gradient);
        const QColor b = ColorFromNumber(back);
        m_start[0] = g.red();
        m_start[1] = g.green();
        m_start[2] = g.blue();
        const int end[3] = {b.red(), b.green(), b.blue()};
        for (int c = 0; c < 3; ++c) {
            m_step[c] = extent != 0.0 ? (end[c] - m_start[c]) / extent : 0.0;
            m_acc[c] = m_step[c];
        }
    }
    QColor Next() {
        int v[3];
        for (int c = 0; c < 3; ++c) {
            v[c] = std::clamp(Nearest(m_start[c] + m_acc[c]), 0, 255);
            m_acc[c] += m_step[c];
        }
        return QColor(v[0], v[1], v[2]);
    }

private:
    double m_start[3];
    double m_step[3];
    double m_acc[3];
};
} // namespace

// The match is exact, including case. PaintGradient treats a word accepted here but given no
// branch there as VigMax.
bool IsGradientType(const QString& type) {
    return type == QLatin1String("Hor") || type == QLatin1String("Ver") ||
           type == QLatin1String("VigMin") || type == QLatin1String("VigMed") ||
           type == QLatin1String("VigMax");
}

void PaintGradient(QImage& image, const GradientRequest& g) {
    if (image.isNull() || !IsGradientType(g.Type))
        return;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int width = g.RampWidth;
    const int height = g.RampHeight;
    if (g.Type == QLatin1String("Hor")) {
        Ramp ramp(g.GradientColor, g.BackColor, width);
        // Runs through both ends, so a width of 100 takes 101 colours; on an image 100 wide,
        // column 100 is clipped.
        for (int x = Nearest(width); x >= 0; --x)
            p.fillRect(QRect(x, 0, 1, height + 1), ramp.Next());
        return;
    }
    if (g.Type == QLatin1String("Ver")) {
        Ramp ramp(g.GradientColor, g.BackColor, height);
        for (int y = Nearest(height); y >= 0; --y)
            p.fillRect(QRect(0, y, width + 1, 1), ramp.Next());
        return;
    }
    // These defaults serve VigMax. A height of 800 gives 400 rings, against 100 for VigMin and 200
    // for VigMed, plus the one at the border.
    double depth = height / 2.0;
    int pen = 100;
    if (g.Type == QLatin1String("VigMin")) {
        depth = height / 8.0;
        pen = g.VigMinFillPen;
    } else if (g.Type == QLatin1String("VigMed")) {
        depth = height / 4.0;
    }
    // The background: wide lines a band apart, each centred on its row.
    const QColor back = ColorFromNumber(g.BackColor);
    // With a pen of 100 the bands cover rows -49 to 50, then 51 to 150, and so meet without a gap.
    // The pen must be above zero for y to advance.
    for (int y = 1; y <= g.FillHeight; y += pen)
        p.fillRect(QRect(0, y - pen / 2, g.FillWidth + 1, pen), back);
    Ramp ramp(g.GradientColor, g.BackColor, depth);
    for (int i = 0; i <= Nearest(depth); ++i) {
        const QColor c = ramp.Next();
        const int right = width - i;
        const int bottom = height - i;
        if (right < i || bottom < i)
            continue; // a ring past the middle of a narrow area draws nothing
        p.fillRect(QRect(i, i, right - i + 1, 1), c);
        p.fillRect(QRect(i, bottom, right - i + 1, 1), c);
        p.fillRect(QRect(i, i, 1, bottom - i + 1), c);
        p.fillRect(QRect(right, i, 1, bottom - i + 1), c);
    }
}

void PaintBoxGradient(QImage& picture, const QString& type, qint32 gradientColor,
                      qint32 backColor) {
    GradientRequest g;
    g.Type = type;
    g.GradientColor = gradientColor;
    g.BackColor = backColor;
    g.RampWidth = g.FillWidth = picture.width();
    g.RampHeight = g.FillHeight = picture.height();
    g.VigMinFillPen = 10;
    // May replace the image by a converted one, but its size stays, so the measurements above
    // still hold.
    ImageSurface::Prepare(picture);
    PaintGradient(picture, g);
}
