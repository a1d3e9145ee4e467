#pragma once

#include <QImage>
#include <QString>
#include <QTemporaryDir>

// A 4000 x 3000 camera picture in the folder, as a JPEG: smooth colour with
// detail, so the file is not trivially small. Its path.
inline QString WritePhoto(const QTemporaryDir& dir,
                          const QString& name = QStringLiteral("photo.jpg")) {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb((x / 16) % 256, (y / 12) % 256, ((x ^ y) & 0x3F) + 96);
    }
    const QString path = dir.filePath(name);
    photo.save(path, "JPEG", 90);
    return path;
}
