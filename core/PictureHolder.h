#pragma once

#include <QPixmap>
#include <QWidget>

// A hidden picture box: holds a picture that windows paint from.
class PictureHolder : public QWidget {
    Q_OBJECT
public:
    explicit PictureHolder(QWidget* parent = nullptr);
    // False (the held picture unchanged) when the file is no readable picture.
    bool LoadPicture(const QString& path);
    void SetPicture(const QPixmap& picture) { m_picture = picture; }
    void ClearPicture() { m_picture = QPixmap(); }
    const QPixmap& Picture() const { return m_picture; }

private:
    QPixmap m_picture;
};
