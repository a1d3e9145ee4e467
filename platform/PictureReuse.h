#pragma once

#include <QImage>
#include <QString>

// While one of these lives, a picture file read again unchanged is not
// decoded again, whoever reads it. The program's start reads the projector
// background three or four times (the settings before the engine is made,
// then the engine for the settings and for each placement of its window),
// each a full decode; outside such a stretch every read goes to the file, so
// that no decoded copy outlives its use.
class PictureReuse {
public:
    PictureReuse();
    ~PictureReuse();
    PictureReuse(const PictureReuse&) = delete;
    PictureReuse& operator=(const PictureReuse&) = delete;

    // The picture last kept for that file, when the file has not changed
    // since; a null image otherwise. With a format, the picture in that
    // format: converted from the kept one once, and kept for the next reader
    // that wants it so.
    static QImage Find(const QString& path, QImage::Format format = QImage::Format_Invalid);
    // Keeps a picture as decoded from the file at path (auto-transformed, as
    // the projector's readers read it).
    static void Keep(const QString& path, const QImage& picture);
};
