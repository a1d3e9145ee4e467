#pragma once

#include <QImage>
#include <QString>

// While one of these lives, a picture file read again unchanged is not
// decoded again. The program's start reads the projector background three
// or four times (the settings twice, each placement of the projector
// window), each a full decode and conversion; outside such a stretch every
// read goes to the file, so that no decoded copy outlives its use.
class PictureReuse {
public:
    PictureReuse();
    ~PictureReuse();
    PictureReuse(const PictureReuse&) = delete;
    PictureReuse& operator=(const PictureReuse&) = delete;

    // The picture last kept for that file, when the file has not changed
    // since; a null image otherwise.
    static QImage Find(const QString& path);
    static void Keep(const QString& path, const QImage& picture);
};
