#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

// The console's mini projector view: paints the sketch the projector engine
// keeps of its screen, at the top-left corner, on the box's back colour. It
// takes drops of text and files from other programs and hands them on.
class MiniViewBox : public QWidget {
    Q_OBJECT
public:
    explicit MiniViewBox(QWidget* parent = nullptr);
    // Where the sketch comes from; nullptr or an empty image paints the
    // back colour alone.
    std::function<const QImage*()> Sketch;

signals:
    void RightPressed(const QPoint& at);
    // Dropped: the plain text, and the local files (either may be empty).
    void Dropped(const QString& text, const QStringList& files);
    // A drag came over the box with what it would drop; both empty once it
    // has left.
    void DraggedOver(const QString& text, const QStringList& files);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
