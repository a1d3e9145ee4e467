#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QVector>

// One written copy of a line of text: where its top-left corner goes and in
// which colour.
struct TextCopy {
    QPointF At;
    QColor Color;
};

// A colour ramp to paint, as the gradient words describe it.
struct GradientRequest {
    QString Type; // "Hor", "Ver", "VigMin", "VigMed" or "VigMax"
    qint32 GradientColor = 0;
    qint32 BackColor = 0;
    int RampWidth = 0; // the extent the ramp is laid over
    int RampHeight = 0;
    int FillWidth = 0; // the area the vignette's background fill covers
    int FillHeight = 0;
    int VigMinFillPen = 10; // the band height of the "VigMin" background fill
};

// What the screen composition and the song information lines draw on: a
// surface in pixels with a current font. The projector draws into images;
// the tests put a recording surface in its place to check the arithmetic.
// Corners given to the box operations are both inside the box.
class ScreenSurface {
public:
    virtual ~ScreenSurface();

    virtual int ScaleWidth() const = 0;
    virtual int ScaleHeight() const = 0;

    virtual void SetFont(const QFont& font) = 0;
    virtual QFont Font() const = 0;
    // Width and height of one line of text in the current font, whole pixels.
    virtual int TextWidth(const QString& text) const = 0;
    virtual int TextHeight(const QString& text) const = 0;

    virtual void Clear(const QColor& color) = 0;
    // The picture stretched over the whole surface.
    virtual void PaintPicture(const QImage& picture) = 0;
    virtual void PaintGradient(const GradientRequest& gradient) = 0;
    virtual void FillBox(const QPointF& from, const QPointF& to, const QColor& color) = 0;
    virtual void Box(const QPointF& from, const QPointF& to, const QColor& color, int penWidth) = 0;
    virtual void Line(const QPointF& from, const QPointF& to, const QColor& color,
                      int penWidth) = 0;
    // Writes the same line of text several times in the current font, in
    // order, each copy over the ones before it.
    virtual void WriteText(const QString& text, const QVector<TextCopy>& copies) = 0;
};
