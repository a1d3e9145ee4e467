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

bool PictureLimits::Exceeds(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.canRead() && !Admits(reader);
}

QString PictureLimits::LimitsText() {
    return QStringLiteral("A picture can be at most %1 pixels wide or high and %2 million pixels "
                          "in all.")
        .arg(MaxSide)
        .arg(MaxPixels / 1000000);
}
