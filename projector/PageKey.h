#pragma once

#include "projector/ScreenComposer.h"

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

// Everything a composed page depends on, as one value: two pages with equal
// keys are the same pixels. It is the screen request field by field, the size
// of the image composed on, and in place of the request's pointer to the
// background picture the picture's identity (its cache key changes with its
// pixels) with the file the look names and that file's modification time.
struct PageKey {
    // The request, its picture pointer left out.
    ScreenRequest Request;
    QSize Size;
    qint64 PictureKey = 0;
    QString PictureFile;
    QDateTime PictureModified;

    // The key of a request composed on an image of the size.
    static PageKey Of(const ScreenRequest& request, const QSize& size);

    // Whether the page can be composed ahead on an image of its own: a look
    // that asks for a background picture while none is held, or for a
    // gradient of no type the composer knows, paints no background, so the
    // page keeps whatever the image held before.
    bool ComposesWhole() const;

    bool operator==(const PageKey&) const = default;
};
