#include "console/MiniViewBox.h"

#include <QMouseEvent>
#include <QPainter>

MiniViewBox::MiniViewBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MiniViewBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (Sketch)
        if (const QImage* image = Sketch(); image && !image->isNull())
            painter.drawImage(QPoint(0, 0), *image);
}

void MiniViewBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        emit RightPressed(event->pos());
    QWidget::mousePressEvent(event);
}
