#include "core/FileIcon.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

bool DrawFileIcon(const QString& file, int index, QImage& box) {
    QImageReader reader(file);
    if (!reader.canRead())
        return false;
    if (index > 0 && !reader.jumpToImage(index))
        return false;
    const QImage icon = reader.read();
    if (icon.isNull() || box.isNull())
        return false;
    box.fill(Qt::transparent);
    QPainter painter(&box);
    painter.drawImage(1, 1, icon);
    return true;
}
