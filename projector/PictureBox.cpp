/*
 * Holds a box's off-screen image: resizing or loading puts a new one in its place, and clearing
 * repaints the one held.
 */
#include "projector/PictureBox.h"

#include "platform/PictureFile.h"
#include "platform/PictureReuse.h"

#include <QImageReader>

void PictureBox::Move(int left, int top) {
    m_left = left;
    m_top = top;
}

void PictureBox::Resize(int width, int height) {
    if (width <= 0 || height <= 0) {
        m_image = QImage();
        return;
    }
    m_image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    // Drawing is measured at 96 dots an inch whatever the monitor says.
    m_image.setDotsPerMeterX(3780);
    // 3780 dots a metre x 0.0254 is about 96 an inch.
    m_image.setDotsPerMeterY(3780);
    // A new QImage starts with undefined pixels.
    m_image.fill(m_backColor);
}

void PictureBox::Clear() {
    if (!m_image.isNull())
        m_image.fill(m_backColor);
}

bool PictureBox::LoadPicture(const QString& path) {
    if (const QImage kept = PictureReuse::Find(path, QImage::Format_ARGB32_Premultiplied);
        !kept.isNull()) {
        // The image is implicitly shared; drawing into this box later detaches it, so the kept
        // copy stays as loaded.
        m_image = kept;
        return true;
    }
    PictureFile file(path);
    file.Reader().setAutoTransform(true);
    const QImage picture = file.Read();
    if (picture.isNull()) {
        m_image = QImage();
        return false;
    }
    m_image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    PictureReuse::Keep(path, m_image);
    return true;
}
