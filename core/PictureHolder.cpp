#include "core/PictureHolder.h"

#include "platform/PictureLimits.h"

#include <QImageReader>

PictureHolder::PictureHolder(QWidget* parent) : QWidget(parent) {
    setProperty("Kind", QStringLiteral("PictureBox"));
    hide();
}

bool PictureHolder::LoadPicture(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!PictureLimits::Admits(reader))
        return false;
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    m_picture = QPixmap::fromImage(image);
    return true;
}
