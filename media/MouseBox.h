#pragma once

#include <QFrame>
#include <QImage>
#include <QStringList>

// A picture box of the video panel: it shows a picture (the position bar's
// fill, the volume scale) and hands the presses, drags and releases of the
// mouse on it, and files dropped onto it, to its window.
class MouseBox : public QFrame {
    Q_OBJECT
public:
    explicit MouseBox(QWidget* parent = nullptr);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return m_picture; }

signals:
    void Pressed(QPoint pos);
    void Moved(QPoint pos);
    void Released();
    // holdsFiles: the drop carried a list of files (maybe none local).
    void Dropped(const QStringList& files, bool holdsFiles);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QImage m_picture;
};
