#pragma once

#include "projector/MiniViewSketch.h"
#include "projector/PreviewBox.h"
#include "projector/ScreenLook.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

// Everything a mini view sketch depends on, as one value: two sketches with
// equal keys leave the box the same, pixels and drawing state. Preparing the
// box sets its unit, colours and font family and style, clears it and puts
// the pen back in the corner, and the drawing sets the font size: of the
// box's state before only the rest of its font and its pen width remain.
struct SketchKey {
    PreviewBox::Role Role = PreviewBox::Role::Other;
    QSize Size;
    // The box's font with what the sketch sets of it left out.
    QFont Font;
    int DrawWidth = 1;
    ScreenLook Look;
    // The background picture's identity, when the look may show it.
    qint64 PictureKey = 0;
    QString Screen;
    MiniViewSketch::Context Context;

    // The key of the sketch of the screen on the box as it stands.
    static SketchKey Of(const PreviewBox& box, const ScreenLook& look, const QImage& picture,
                        const QString& screen, const MiniViewSketch::Context& context);

    bool operator==(const SketchKey&) const = default;
};
