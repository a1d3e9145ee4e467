#include "platform/PictureLimits.h"

#include <QImageReader>

bool PictureLimits::Admits(QImageReader& reader) {
    // Four bytes a pixel, in megabytes.
    reader.setAllocationLimit(int(MaxPixels * 4 / (1024 * 1024)));
    const QSize declared = reader.size();
    if (!declared.isValid())
        return true;
    return declared.width() <= MaxSide && declared.height() <= MaxSide &&
           qint64(declared.width()) * declared.height() <= MaxPixels;
}
