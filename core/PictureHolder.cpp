#include "core/PictureHolder.h"

#include "platform/PictureFile.h"

#include <QImageReader>

PictureHolder::PictureHolder(QWidget* parent) : QWidget(parent) {
    setProperty("Kind", QStringLiteral("PictureBox"));
    hide();
}

bool PictureHolder::LoadPicture(const QString& path) {
    PictureFile file(path);
    file.Reader().setDecideFormatFromContent(true);
    const QImage image = file.Read();
    if (image.isNull())
        return false;
    m_picture = QPixmap::fromImage(image);
    return true;
}
