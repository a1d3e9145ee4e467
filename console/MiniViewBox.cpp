/*
 * Turns drag, drop and mouse events into signals and paints the image that the Sketch callback
 * returns. A drag and a drop are read alike, as text plus local files, so a receiver can judge a
 * drag by what its drop would bring. The box itself acts on neither; it only reports them.
 */
#include "console/MiniViewBox.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace {
// Web addresses are skipped, so the list can be empty although the data has URLs.
QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
    return files;
}
} // namespace

MiniViewBox::MiniViewBox(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background before painting, so paintEvent must fill the whole box,
    // even without a sketch.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
}

void MiniViewBox::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    const QStringList files = LocalFiles(data);
    if (!data->hasText() && files.isEmpty())
        return;
    event->acceptProposedAction();
    emit DraggedOver(data->hasText() ? data->text() : QString(), files);
}

void MiniViewBox::dragLeaveEvent(QDragLeaveEvent*) {
    emit DraggedOver(QString(), QStringList());
}

void MiniViewBox::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    const QStringList files = LocalFiles(data);
    const QString text = data->hasText() ? data->text() : QString();
    if (files.isEmpty() && text.isEmpty())
        return;
    event->acceptProposedAction();
    emit Dropped(text, files);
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
