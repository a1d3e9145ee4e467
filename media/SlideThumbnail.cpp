#include "media/SlideThumbnail.h"

#include <QMouseEvent>
#include <QPainter>

SlideThumbnail::SlideThumbnail(int slide, QWidget* parent) : QWidget(parent), m_slide(slide) {
    setObjectName(QStringLiteral("picSlide%1").arg(slide));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void SlideThumbnail::SetPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void SlideThumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), m_picture);
}

void SlideThumbnail::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        emit Clicked(m_slide);
    }
}
