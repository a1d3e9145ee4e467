#include "core/FileIcon.h"

#include "platform/PictureFile.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>

bool DrawFileIcon(const QString& file, int index, QImage& box) {
    PictureFile picture(file);
    QImageReader& reader = picture.Reader();
    if (!reader.canRead() || !picture.ReadWhole())
        return false;
    if (index > 0 && !reader.jumpToImage(index))
        return false;
    // An icon file is any picture file the setup names: one that declares a
    // huge size is refused from its header, as everywhere else.
    const QImage icon = picture.Read();
    if (icon.isNull() || box.isNull())
        return false;
    box.fill(Qt::transparent);
    QPainter painter(&box);
    painter.drawImage(1, 1, icon);
    return true;
}
