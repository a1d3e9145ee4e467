/*
 * Shows an image inside a frame and turns mouse and drop events into signals. Positions are
 * measured from the top left of the contents, where the picture is drawn, so a receiver can use
 * them as picture coordinates.
 */
#include "media/MouseBox.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

MouseBox::MouseBox(QWidget* parent) : QFrame(parent) {}

void MouseBox::SetPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void MouseBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), m_picture);
}

void MouseBox::mousePressEvent(QMouseEvent* event) {
    // With a frame 2 wide, a press at (12, 7) is told as (10, 5); one on the frame itself gives
    // negative values.
    emit Pressed(event->position().toPoint() - contentsRect().topLeft());
}

void MouseBox::mouseMoveEvent(QMouseEvent* event) {
    emit Moved(event->position().toPoint() - contentsRect().topLeft());
}

void MouseBox::mouseReleaseEvent(QMouseEvent*) {
    emit Released();
}

void MouseBox::dragEnterEvent(QDragEnterEvent* event) {
    if (acceptDrops())
        event->acceptProposedAction();
}

void MouseBox::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    QStringList files;
    // A dropped web link gives an empty list with holdsFiles true, dropped plain text an empty
    // list with false.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    event->acceptProposedAction();
    emit Dropped(files, data->hasUrls());
}
