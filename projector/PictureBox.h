#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// A hidden picture box of the projector window, held off screen: an image
// that keeps what is drawn into it, a place over the window and a visible
// flag (the composition buffer can stand over the window as an overlay).
class PictureBox {
public:
    explicit PictureBox(const QColor& backColor = Qt::black) : m_backColor(backColor) {}

    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }
    bool IsEmpty() const { return m_image.isNull(); }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    void Move(int left, int top);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    QColor BackColor() const { return m_backColor; }
    void SetBackColor(const QColor& color) { m_backColor = color; }

    // A new drawing of that size in the back colour; 0 or less empties it.
    void Resize(int width, int height);
    // Paints the whole drawing in the back colour.
    void Clear();
    // Holds the picture of a file; false (the box emptied) when the file is
    // no readable picture.
    bool LoadPicture(const QString& path);
    void ClearPicture() { m_image = QImage(); }

private:
    QImage m_image;
    QColor m_backColor;
    int m_left = 0;
    int m_top = 0;
    bool m_visible = false;
};
