/*
 * Draws text, outlines and pictures into an image, keeping the current position in box units and
 * converting to pixels only when painting. Print advances that position through TextHeight, so
 * successive calls write successive lines. Without an image, which is what a width or height of
 * zero or less gives, drawing paints nothing and text measures 0.
 */
#include "projector/PreviewBox.h"

#include <QFontMetricsF>
#include <QPainter>

PreviewBox::PreviewBox(Role role, int widthPixels, int heightPixels) : m_role(role) {
    Resize(widthPixels, heightPixels);
}

void PreviewBox::Resize(int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) {
        m_image = QImage();
        return;
    }
    m_image = QImage(widthPixels, heightPixels, QImage::Format_ARGB32_Premultiplied);
    // Text is measured at 96 dots an inch whatever the monitor says.
    m_image.setDotsPerMeterX(3780);
    m_image.setDotsPerMeterY(3780);
    // A new QImage holds uninitialised pixels until it is filled.
    m_image.fill(m_backColor);
}

double PreviewBox::ToUnit(double pixels) const {
    // In twips, 10 pixels become 150 units.
    return m_unit == Unit::Twip ? pixels * TwipsPerPixel : pixels;
}

double PreviewBox::ToPixels(double units) const {
    return m_unit == Unit::Twip ? units / TwipsPerPixel : units;
}

void PreviewBox::SetBackColor(const QColor& color) {
    m_backColor = color;
    Cls();
}

void PreviewBox::SetFontSize(double points) {
    // Qt refuses a point size of zero or less, so 1 stands in.
    m_font.setPointSizeF(points > 0 ? points : 1);
}

void PreviewBox::Cls() {
    if (!m_image.isNull())
        m_image.fill(m_backColor);
    m_currentX = 0;
    m_currentY = 0;
}

double PreviewBox::TextWidth(const QString& text) const {
    if (m_image.isNull())
        return 0;
    return ToUnit(QFontMetricsF(m_font, &m_image).horizontalAdvance(text));
}

double PreviewBox::TextHeight(const QString& text) const {
    // The height is that of one line, even for a text with line breaks.
    Q_UNUSED(text);
    if (m_image.isNull())
        return 0;
    return ToUnit(QFontMetricsF(m_font, &m_image).height());
}

void PreviewBox::Print(const QString& text) {
    if (!m_image.isNull()) {
        QPainter painter(&m_image);
        painter.setFont(m_font);
        painter.setPen(m_foreColor);
        const QFontMetricsF metrics(m_font, &m_image);
        // drawText places the baseline, so the ascent is added to make the current position the
        // top of the text.
        painter.drawText(QPointF(ToPixels(m_currentX), ToPixels(m_currentY) + metrics.ascent()),
                         text);
    }
    m_currentX = 0;
    m_currentY += TextHeight(text);
}

void PreviewBox::DrawBox(double x1, double y1, double x2, double y2) {
    if (m_image.isNull())
        return;
    QPainter painter(&m_image);
    painter.setPen(QPen(m_foreColor, m_drawWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The pen is centred on the outline, so a wide one spreads to both sides of it.
    painter.drawRect(
        QRectF(QPointF(ToPixels(x1), ToPixels(y1)), QPointF(ToPixels(x2), ToPixels(y2))));
}

void PreviewBox::PaintPicture(const QImage& picture, double x, double y, double width,
                              double height) {
    if (m_image.isNull() || picture.isNull())
        return;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(ToPixels(x), ToPixels(y), ToPixels(width), ToPixels(height)), picture);
}
