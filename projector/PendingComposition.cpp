/*
 * Draws the border frame on either kind of surface and brings the composed buffer onto the
 * projector window. The gradient functions leave their target untouched and return false, so a
 * caller can tell that no ramp was drawn. The transition relies on the state picTrans is in when
 * it is called: visible, hidden with a picture, or hidden and empty.
 */
#include "projector/PendingComposition.h"

#include "projector/ColorNumber.h"
#include "projector/PreviewBox.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"

#include <QPainter>

void PendingComposition::DrawFrame(qint32 frameColor, qint16 frameWidth, PreviewBox& recipient) {
    recipient.SetForeColor(ColorFromNumber(frameColor));
    recipient.SetDrawWidth(2 * frameWidth);
    recipient.DrawBox(0, 0, recipient.ScaleWidth(), recipient.ScaleHeight());
}

void PendingComposition::DrawFrame(qint32 frameColor, qint16 frameWidth, QImage& recipient) {
    if (recipient.isNull())
        return;
    QPainter painter(&recipient);
    // The rectangle runs along the edges, so half the pen falls outside the image: a frameWidth of
    // 3 gives a pen of 6 with about 3 pixels showing. A frameWidth of 0 still draws, with a pen of
    // 1.
    painter.setPen(QPen(ColorFromNumber(frameColor), qMax(1, 2 * frameWidth), Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(0, 0, recipient.width(), recipient.height()));
}

bool PendingComposition::PictureBoxGradient(PreviewBox& box, const QString& gradientType,
                                            qint32 gradientColor, qint32 backColor) {
    Q_UNUSED(box);
    Q_UNUSED(gradientType);
    Q_UNUSED(gradientColor);
    Q_UNUSED(backColor);
    return false;
}

bool PendingComposition::PictureBoxGradient(QImage& surface, const QString& gradientType,
                                            qint32 gradientColor, qint32 backColor) {
    Q_UNUSED(surface);
    Q_UNUSED(gradientType);
    Q_UNUSED(gradientColor);
    Q_UNUSED(backColor);
    return false;
}

bool PendingComposition::ProjectorGradient(clsProjector& engine, const QString& gradientType,
                                           qint32 gradientColor) {
    Q_UNUSED(engine);
    Q_UNUSED(gradientType);
    Q_UNUSED(gradientColor);
    return false;
}

void PendingComposition::DoEntranceTransition(clsProjector& engine, const QString& entrance,
                                              bool flyOut, const QString& exitPart) {
    Q_UNUSED(entrance);
    Q_UNUSED(flyOut);
    Q_UNUSED(exitPart);
    frmProjector& window = engine.Window();
    if (window.picTrans.Visible()) {
        // A fly-out was prepared: the new picture is on the window already,
        // under the buffer's copy of the old one. Take the old one away.
        window.picTrans.SetVisible(false);
    } else if (!window.picTrans.IsEmpty()) {
        QPainter painter(&window.Surface());
        // Source mode overwrites the old pixels, alpha included, where the default mode would
        // blend the buffer over them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, window.picTrans.Image());
    }
    window.update();
}
