#include "projector/ImageSurface.h"

#include "projector/Gradient.h"
#include "projector/ScaledBackgroundCache.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
constexpr int DotsPerMeter96 = 3780;

int Nearest(double v) {
    return int(std::nearbyint(v));
}

// x * a + y * b for two premultiplied pixels, a + b = 255.
inline quint32 Interpolate255(quint32 x, quint32 a, quint32 y, quint32 b) {
    quint32 t = (x & 0xff00ff) * a + (y & 0xff00ff) * b;
    t = t + ((t >> 8) & 0xff00ff) + 0x800080;
    t = (t >> 8) & 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= 0xff00ff00;
    return x | t;
}

// Coverage of the text in the current font; the text's top-left corner lies
// at (pad, pad). Drawn in colour and then reduced to its coverage: the text
// engine draws large glyphs into colour images much faster than into
// coverage images.
QImage TextMask(const QString& text, const QFont& font, const QFontMetrics& metrics, int pad) {
    const int width = metrics.horizontalAdvance(text) + 2 * pad;
    const int height = metrics.height() + 2 * pad;
    QImage mask(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    mask.setDotsPerMeterX(DotsPerMeter96);
    mask.setDotsPerMeterY(DotsPerMeter96);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 255));
    p.drawText(QPointF(pad, pad + metrics.ascent()), text);
    p.end();
    return mask.convertToFormat(QImage::Format_Alpha8);
}

// A stretch of covered pixels in one row of a mask.
struct CoveredRun {
    int row;
    int start;
    int length;
};

// The covered stretches of a mask, row by row. Ink covers a small part of a
// line's box (the gaps between strokes, letters and words, and the padding),
// and an uncovered mask pixel leaves whatever it is merged over unchanged:
// the copies of a line need only be merged along these stretches.
std::vector<CoveredRun> CoveredRuns(const QImage& mask) {
    std::vector<CoveredRun> runs;
    const int width = mask.width();
    for (int row = 0; row < mask.height(); ++row) {
        const uchar* m = mask.constScanLine(row);
        int x = 0;
        while (x < width) {
            while (x < width && m[x] == 0)
                ++x;
            const int start = x;
            // Short gaps go with the stretch: a longer stretch is merged
            // many pixels at a time.
            int end = x;
            while (x < width && x - end < 32) {
                if (m[x] != 0)
                    end = x + 1;
                ++x;
            }
            if (end > start)
                runs.push_back({row, start, end - start});
            x = end;
        }
    }
    return runs;
}
} // namespace

ImageSurface::ImageSurface(QImage& image, ScaledBackgroundCache* cache)
    : m_image(image), m_cache(cache), m_metrics(m_font, &image) {
    Prepare(m_image);
    m_metrics = QFontMetrics(m_font, &m_image);
}

void ImageSurface::Prepare(QImage& image) {
    if (image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.dotsPerMeterX() != DotsPerMeter96 || image.dotsPerMeterY() != DotsPerMeter96) {
        image.setDotsPerMeterX(DotsPerMeter96);
        image.setDotsPerMeterY(DotsPerMeter96);
    }
}

void ImageSurface::SetFont(const QFont& font) {
    m_font = font;
    m_metrics = QFontMetrics(m_font, &m_image);
}

int ImageSurface::TextWidth(const QString& text) const {
    return m_metrics.horizontalAdvance(text);
}

int ImageSurface::TextHeight(const QString&) const {
    return m_metrics.height();
}

void ImageSurface::Clear(const QColor& color) {
    m_image.fill(color);
}

void ImageSurface::PaintPicture(const QImage& picture) {
    if (m_image.isNull() || picture.isNull())
        return;
    QPainter p(&m_image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (m_cache) {
        p.drawImage(0, 0, m_cache->Scaled(picture, m_image.size()));
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(m_image.rect(), picture);
    }
}

void ImageSurface::PaintGradient(const GradientRequest& gradient) {
    ::PaintGradient(m_image, gradient);
}

void ImageSurface::FillBox(const QPointF& from, const QPointF& to, const QColor& color) {
    if (m_image.isNull())
        return;
    const QRect box = QRect(QPoint(Nearest(from.x()), Nearest(from.y())),
                            QPoint(Nearest(to.x()), Nearest(to.y())))
                          .normalized();
    QPainter p(&m_image);
    p.fillRect(box, color);
}

void ImageSurface::Box(const QPointF& from, const QPointF& to, const QColor& color, int penWidth) {
    if (m_image.isNull() || penWidth <= 0)
        return;
    QPainter p(&m_image);
    p.setPen(QPen(color, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(Nearest(from.x()), Nearest(from.y())),
                      QPointF(Nearest(to.x()), Nearest(to.y())))
                   .normalized());
}

void ImageSurface::Line(const QPointF& from, const QPointF& to, const QColor& color, int penWidth) {
    if (m_image.isNull() || penWidth <= 0)
        return;
    QPainter p(&m_image);
    p.setPen(QPen(color, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawLine(QPointF(Nearest(from.x()), Nearest(from.y())),
               QPointF(Nearest(to.x()), Nearest(to.y())));
}

void ImageSurface::WriteText(const QString& text, const QVector<TextCopy>& copies) {
    if (m_image.isNull() || text.isEmpty() || copies.isEmpty())
        return;
    // Room for italic overhang and underline beyond the advance and height.
    const int pad = m_metrics.height() / 4 + 2;
    const QImage mask = TextMask(text, m_font, m_metrics, pad);
    std::vector<CoveredRun> runs; // found when copies are first merged
    qsizetype first = 0;
    while (first < copies.size()) {
        qsizetype end = first + 1;
        while (end < copies.size() && copies[end].Color == copies[first].Color)
            ++end;
        if (end - first == 1) {
            LayMask(mask, Nearest(copies[first].At.x()) - pad, Nearest(copies[first].At.y()) - pad,
                    copies[first].Color);
        } else {
            int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
            for (qsizetype i = first; i < end; ++i) {
                const int x = Nearest(copies[i].At.x());
                const int y = Nearest(copies[i].At.y());
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
            // Painting one colour over itself with coverages a and b leaves
            // a + b - ab: the merged mask gives the same picture in one pass.
            QImage merged(mask.width() + maxX - minX, mask.height() + maxY - minY,
                          QImage::Format_Alpha8);
            merged.fill(0);
            if (runs.empty())
                runs = CoveredRuns(mask);
            uchar* const mergedBits = merged.bits();
            const qsizetype mergedStride = merged.bytesPerLine();
            const uchar* const maskBits = mask.constBits();
            const qsizetype maskStride = mask.bytesPerLine();
            for (qsizetype i = first; i < end; ++i) {
                const int ox = Nearest(copies[i].At.x()) - minX;
                const int oy = Nearest(copies[i].At.y()) - minY;
                for (const CoveredRun& run : runs) {
                    const uchar* __restrict m = maskBits + run.row * maskStride + run.start;
                    uchar* __restrict u =
                        mergedBits + (run.row + oy) * mergedStride + ox + run.start;
                    // A local count: the stores through u could otherwise
                    // change it, which keeps the loop from being vectorised.
                    const int length = run.length;
                    for (int x = 0; x < length; ++x) {
                        const unsigned a = u[x];
                        const unsigned b = m[x];
                        const unsigned ab = a * b + 128;
                        u[x] = uchar(a + b - ((ab + (ab >> 8)) >> 8));
                    }
                }
            }
            LayMask(merged, minX - pad, minY - pad, copies[first].Color);
        }
        first = end;
    }
}

void ImageSurface::LayMask(const QImage& mask, int left, int top, const QColor& color) {
    const QRect area = QRect(left, top, mask.width(), mask.height()).intersected(m_image.rect());
    if (area.isEmpty())
        return;
    const quint32 c = qPremultiply(color.rgba());
    const int width = area.width();
    const uchar* const maskBits = mask.constBits() + (area.left() - left);
    const qsizetype maskStride = mask.bytesPerLine();
    uchar* const imageBits = m_image.bits();
    const qsizetype imageStride = m_image.bytesPerLine();
    const auto lay = [c](quint32& d, quint32 a) {
        if (a != 0)
            d = a == 255 ? c : Interpolate255(c, a, d, 255 - a);
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* m = maskBits + (y - top) * maskStride;
        quint32* d = reinterpret_cast<quint32*>(imageBits + y * imageStride) + area.left();
        int x = 0;
        // Most of a mask is either bare or fully covered: eight pixels at a
        // time are passed over or filled in one step.
        for (; x + 8 <= width; x += 8) {
            quint64 block;
            std::memcpy(&block, m + x, sizeof block);
            if (block == 0)
                continue;
            if (block == ~quint64(0)) {
                std::fill_n(d + x, 8, c);
                continue;
            }
            for (int i = x; i < x + 8; ++i)
                lay(d[i], m[i]);
        }
        for (; x < width; ++x)
            lay(d[x], m[x]);
    }
}
