#pragma once

#include <QImage>
#include <QSize>

// The background picture stretched to the screen, kept between pages: the
// scaling is the dearest step of a composition and the picture rarely
// changes. The picture slot it is taken from is shared (verse pictures and
// previews pass through it), so the cache is keyed on the picture's content
// and the size, never on the size alone.
class ScaledBackgroundCache {
public:
    const QImage& Scaled(const QImage& picture, const QSize& size);
    // Whether the picture stretched to the size is held already.
    bool Holds(const QImage& picture, const QSize& size) const {
        return !m_scaled.isNull() && m_key == picture.cacheKey() && m_size == size;
    }
    // How many times a picture had to be scaled (for the tests).
    int Scalings() const { return m_scalings; }

private:
    qint64 m_key = 0;
    QSize m_size;
    QImage m_scaled;
    int m_scalings = 0;
};
