#pragma once

#include "projector/ScreenSurface.h"

#include <QFontMetrics>

class ScaledBackgroundCache;

// The drawing surface over an image (the composition buffer, the projector
// window's own image, a preview). Text is drawn 96 dots an inch.
//
// A projected line is written up to 23 times (shadow and outline copies), in
// fonts large enough that the text engine no longer keeps their glyphs: each
// line is therefore drawn once into a coverage mask, copies of one colour are
// merged into one mask exactly as over-painting would merge them, and each
// colour is laid on the image once.
class ImageSurface : public ScreenSurface {
public:
    // cache, when given, keeps the stretched background picture between pages.
    explicit ImageSurface(QImage& image, ScaledBackgroundCache* cache = nullptr);

    int ScaleWidth() const override { return m_image.width(); }
    int ScaleHeight() const override { return m_image.height(); }
    void SetFont(const QFont& font) override;
    QFont Font() const override { return m_font; }
    int TextWidth(const QString& text) const override;
    int TextHeight(const QString& text) const override;
    void Clear(const QColor& color) override;
    void PaintPicture(const QImage& picture) override;
    void PaintGradient(const GradientRequest& gradient) override;
    void FillBox(const QPointF& from, const QPointF& to, const QColor& color) override;
    void Box(const QPointF& from, const QPointF& to, const QColor& color, int penWidth) override;
    void Line(const QPointF& from, const QPointF& to, const QColor& color, int penWidth) override;
    void WriteText(const QString& text, const QVector<TextCopy>& copies) override;

    // Images drawn on are kept in this form and measured at 96 dots an inch.
    static void Prepare(QImage& image);

private:
    void LayMask(const QImage& mask, int left, int top, const QColor& color);

    QImage& m_image;
    ScaledBackgroundCache* m_cache;
    QFont m_font;
    QFontMetrics m_metrics;
};
