#include "projector/ProjectorLabel.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>

namespace {
// Measures as the projector draws: 96 dots an inch.
const QImage& Device96() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return device;
}

QFontMetricsF Metrics(const QFont& font) {
    return QFontMetricsF(font, &Device96());
}
} // namespace

ProjectorLabel::ProjectorLabel(const QString& caption, const QString& fontName, double pointSize,
                               bool bold, Sizing sizing, double width)
    : m_caption(caption), m_sizing(sizing), m_width(width) {
    m_font.setFamily(fontName);
    m_font.setPointSizeF(pointSize);
    m_font.setBold(bold);
    Measure();
}

void ProjectorLabel::SetCaption(const QString& caption) {
    m_caption = caption;
    Measure();
}

void ProjectorLabel::SetFont(const QFont& font) {
    m_font = font;
    Measure();
}

void ProjectorLabel::SetFontSize(double points) {
    m_font.setPointSizeF(points < 1.0 ? 1.0 : points);
    Measure();
}

void ProjectorLabel::SetWidth(double width) {
    m_width = width;
    Measure();
}

double ProjectorLabel::TextWidth(const QString& text) const {
    return Metrics(m_font).horizontalAdvance(text);
}

void ProjectorLabel::Measure() {
    const QFontMetricsF metrics = Metrics(m_font);
    switch (m_sizing) {
    case AutoSize:
        m_width = metrics.horizontalAdvance(m_caption);
        m_height = metrics.height();
        break;
    case WordWrap: {
        const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, m_width, 1e6),
                                                    int(m_alignment) | Qt::TextWordWrap, m_caption);
        m_height = std::max(wrapped.height(), metrics.height());
        break;
    }
    case FixedWidth:
        m_height = metrics.height();
        break;
    }
}
