#include "projector/FittedPicture.h"

#include "projector/PictureBox.h"
#include "projector/PictureCache.h"
#include "projector/PreviewBox.h"
#include "projector/ProjectorScene.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

QRectF FittedPictureRect(const QSizeF& picture, const QSizeF& surface, bool enlarge) {
    // The ratios are single precision, as the sizes handed to the painting
    // always were; a picture of exactly the surface's size is not scaled.
    const float rw = float(picture.width()) / float(surface.width());
    const float rh = float(picture.height()) / float(surface.height());
    const float s = std::max(rw, rh);
    QSizeF drawn = picture;
    if (rw > 1 || rh > 1 || enlarge)
        drawn = QSizeF(float(picture.width()) / s, float(picture.height()) / s);
    return QRectF(
        QPointF((surface.width() - drawn.width()) / 2, (surface.height() - drawn.height()) / 2),
        drawn);
}

namespace {
// Where the file's picture goes on a canvas of the size, in whole pixels:
// the picture is decoded at the size it is drawn, so the painting is a
// plain copy. Nothing for a file that cannot be measured.
std::optional<QRect> FittedPixels(const QString& file, const QSize& canvas, bool enlarge) {
    if (canvas.width() <= 0 || canvas.height() <= 0)
        return std::nullopt;
    const std::optional<QSize> size = PictureCache::Shared().Measure(file);
    if (!size)
        return std::nullopt;
    const QRectF place = FittedPictureRect(QSizeF(*size), QSizeF(canvas), enlarge);
    return QRect(int(std::lround(place.left())), int(std::lround(place.top())),
                 std::max(1, int(std::lround(place.width()))),
                 std::max(1, int(std::lround(place.height()))));
}

// Paints the file fitted onto a canvas already filled with its background.
bool PaintFitted(const QString& file, QImage& canvas, bool enlarge) {
    if (canvas.isNull())
        return false;
    const std::optional<QRect> pixels = FittedPixels(file, canvas.size(), enlarge);
    if (!pixels)
        return false;
    const QImage picture = PictureCache::Shared().Render(file, pixels->size());
    if (picture.isNull())
        return false;
    QPainter painter(&canvas);
    painter.drawImage(pixels->topLeft(), picture);
    return true;
}
} // namespace

bool FittedPictureDecoded(const QString& file, const QSize& canvas, bool enlarge) {
    const std::optional<QRect> pixels = FittedPixels(file, canvas, enlarge);
    return pixels && PictureCache::Shared().Decoded(file, pixels->size());
}

void DecodeFittedAhead(const std::vector<FittedAhead>& pictures) {
    std::vector<PictureCache::Ahead> ahead;
    for (const FittedAhead& p : pictures) {
        if (p.Stretch)
            ahead.push_back({p.File, p.Canvas});
        else if (const std::optional<QRect> pixels = FittedPixels(p.File, p.Canvas, p.Enlarge))
            ahead.push_back({p.File, pixels->size()});
    }
    PictureCache::Shared().DecodeAhead(ahead);
}

bool DrawPictureFitted(const QString& FileName, PreviewBox& Target, const QColor& background) {
    Target.SetBackColor(background);
    return PaintFitted(FileName, Target.Image(), false);
}

bool PaintPictureOnObject(const QString& FileName, ProjectorScene& Target, bool Stretch,
                          const QColor& background) {
    Target.SetGroundColor(background);
    Target.Picture().fill(background);
    const bool drawn = PaintFitted(FileName, Target.Picture(), Stretch);
    Target.Changed();
    return drawn;
}

bool PaintPictureOnObject(const QString& FileName, PictureBox& Target, bool Stretch,
                          const QColor& background) {
    Target.SetBackColor(background);
    Target.Clear();
    return PaintFitted(FileName, Target.Image(), Stretch);
}

bool PaintPictureOnImage(const QString& FileName, QImage& Target, bool Stretch,
                         const QColor& background) {
    Target.fill(background);
    return PaintFitted(FileName, Target, Stretch);
}

bool PaintPictureStretched(const QString& FileName, QImage& Target) {
    if (Target.isNull())
        return false;
    // Decoded at the image's size, the picture is a plain copy.
    const QImage picture = PictureCache::Shared().Render(FileName, Target.size());
    if (picture.isNull())
        return false;
    QPainter painter(&Target);
    painter.drawImage(0, 0, picture);
    return true;
}
