#pragma once

#include "projector/ScreenSurface.h"

#include <QImage>

// Paints a colour ramp from the gradient colour (at the right edge, the
// bottom edge or the border) toward the background colour, one line or one
// rectangle outline a pixel. Each element is one step further from the
// gradient colour, so the last lies one step past the background colour; a
// channel that leaves 0..255 is held at the limit. A type word that is not
// one of the five draws nothing.
void PaintGradient(QImage& image, const GradientRequest& gradient);

// Whether the word names a ramp that PaintGradient draws.
bool IsGradientType(const QString& type);

// The ramp over the whole of a box's drawing (a picture box, a preview box),
// toward backColor, in the box's narrow bands.
void PaintBoxGradient(QImage& picture, const QString& type, qint32 gradientColor, qint32 backColor);
