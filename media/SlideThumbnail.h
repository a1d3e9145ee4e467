#pragma once

#include <QImage>
#include <QWidget>

// One thumbnail of the slide window: the slide's picture at the thumbnail's
// size, painted as it is. It takes the focus; a click says so.
class SlideThumbnail : public QWidget {
    Q_OBJECT
public:
    SlideThumbnail(int slide, QWidget* parent);
    int Slide() const { return m_slide; }
    void SetPicture(const QImage& picture);

signals:
    void Clicked(int slide);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_slide;
    QImage m_picture;
};
