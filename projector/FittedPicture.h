#pragma once

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <vector>

class PictureBox;
class QImage;
class PreviewBox;
class ProjectorScene;

// Picture files put into a drawing surface so that they fit: the surface is
// filled with the operator's picture background colour (which stays its back
// colour afterwards), the picture keeps its aspect ratio, one larger than the
// surface in either direction is shrunk to fit, and it is centred. The
// decoded pictures come from PictureCache::Shared().
//
// Each returns whether the picture was drawn: a missing, unreadable or
// oversized file, or a surface of no size, leaves only the background colour
// and gives false, so a caller can tell the operator.

// Where a picture of the given size goes on a surface of the given size.
// enlarge lets a picture that fits grow until it touches two opposite edges.
QRectF FittedPictureRect(const QSizeF& picture, const QSizeF& surface, bool enlarge);

// For the small previews (the console's mini view, the queue editor's
// preview box): a small picture keeps its own size.
bool DrawPictureFitted(const QString& FileName, PreviewBox& Target, const QColor& background);

// For the projector's picture and its composition buffer; Stretch enlarges a
// picture that fits.
bool PaintPictureOnObject(const QString& FileName, ProjectorScene& Target, bool Stretch,
                          const QColor& background);
bool PaintPictureOnObject(const QString& FileName, PictureBox& Target, bool Stretch,
                          const QColor& background);
// The whole picture over the whole image, its aspect ratio not kept (the
// logo); false, with the image as it was, when it cannot be read.
bool PaintPictureStretched(const QString& FileName, QImage& Target);
// For any image of the projector's size (the composition buffer, or the
// window's picture behind a fly-out).
bool PaintPictureOnImage(const QString& FileName, QImage& Target, bool Stretch,
                         const QColor& background);

// A picture file likely drawn soon on a canvas of the size: fitted,
// enlarged or not as above, or stretched over the whole canvas (the logo).
struct FittedAhead {
    QString File;
    QSize Canvas;
    bool Enlarge = false;
    bool Stretch = false;
};
// Whether the picture is decoded at the size it would be drawn at on a
// canvas of the size, fitted and enlarged or not as above: drawing it then
// takes no decoding.
bool FittedPictureDecoded(const QString& file, const QSize& canvas, bool enlarge);
// Has the pictures decoded ahead at the sizes they would be drawn at (see
// PictureCache::DecodeAhead): drawing one of them then finds it decoded.
// Those decoded ahead before and not named now are let go; an empty list
// lets all go.
void DecodeFittedAhead(const std::vector<FittedAhead>& pictures);
