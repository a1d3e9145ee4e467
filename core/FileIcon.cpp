#include "core/FileIcon.h"

#include "platform/PictureLimits.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

bool DrawFileIcon(const QString& file, int index, QImage& box) {
    QImageReader reader(file);
    if (!reader.canRead())
        return false;
    if (index > 0 && !reader.jumpToImage(index))
        return false;
    // An icon file is any picture file the setup names: one that declares a
    // huge size is refused from its header, as everywhere else.
    if (!PictureLimits::Admits(reader))
        return false;
    const QImage icon = reader.read();
    if (icon.isNull() || box.isNull())
        return false;
    box.fill(Qt::transparent);
    QPainter painter(&box);
    painter.drawImage(1, 1, icon);
    return true;
}
