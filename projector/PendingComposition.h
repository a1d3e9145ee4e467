#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class PreviewBox;
class clsProjector;

// The steps of the screen composition that clearing, the mini view and the
// setup preview share with it, gathered in one place while the composition
// (gradients, transitions, the song information frame) is
// being built. Each call site of the drawing goes through here, so joining
// the finished steps changes this file alone.
//
// What works here: the frame. What does not yet: gradients draw nothing (the
// plain background colour shows), and an entrance transition puts the buffer
// on the window at once, as it does with transitions switched off.
class PendingComposition {
public:
    // The border frame of a look: pen colour frameColor, pen width
    // 2 x frameWidth, the outline of the whole surface. The pen stays set.
    static void DrawFrame(qint32 frameColor, qint16 frameWidth, PreviewBox& recipient);
    static void DrawFrame(qint32 frameColor, qint16 frameWidth, QImage& recipient);

    // A colour ramp from gradientColor to backColor; false while gradients
    // are not drawn.
    static bool PictureBoxGradient(PreviewBox& box, const QString& gradientType,
                                   qint32 gradientColor, qint32 backColor);
    static bool PictureBoxGradient(QImage& surface, const QString& gradientType,
                                   qint32 gradientColor, qint32 backColor);
    // The same ramp straight onto the projector window.
    static bool ProjectorGradient(clsProjector& engine, const QString& gradientType,
                                  qint32 gradientColor);

    // Brings the picture composed in the buffer (or, for a fly-out, drawn on
    // the window under the buffer's copy of the old picture) onto the window.
    static void DoEntranceTransition(clsProjector& engine, const QString& entrance, bool flyOut,
                                     const QString& exitPart);
};
