#include "projector/ScaledBackgroundCache.h"

const QImage& ScaledBackgroundCache::Scaled(const QImage& picture, const QSize& size) {
    // cacheKey() changes whenever the picture's pixels change.
    if (m_scaled.isNull() || m_key != picture.cacheKey() || m_size != size) {
        m_scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_key = picture.cacheKey();
        m_size = size;
        ++m_scalings;
    }
    return m_scaled;
}
