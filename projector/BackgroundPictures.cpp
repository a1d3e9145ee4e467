#include "projector/BackgroundPictures.h"

#include <QFileInfo>
#include <utility>

BackgroundPictures::Stamp BackgroundPictures::Stamp::Of(const QString& path) {
    const QFileInfo file(path);
    return {path, file.lastModified(), file.size()};
}

bool BackgroundPictures::Stamp::Fits(const QString& path) const {
    const QFileInfo file(path);
    return !path.isEmpty() && path == Path && file.isFile() && file.lastModified() == Modified &&
           file.size() == Bytes;
}

bool BackgroundPictures::IsLoaded(const QString& path, const QImage& slot) const {
    return m_loaded.Fits(path) && !slot.isNull() && slot.cacheKey() == m_loadedKey;
}

void BackgroundPictures::NoteLoaded(const QString& path, const QImage& slot) {
    m_loaded = Stamp::Of(path);
    m_loadedKey = slot.cacheKey();
}

std::optional<QImage> BackgroundPictures::For(const QString& path, bool& decoding) {
    decoding = false;
    const QFileInfo file(path);
    // A file that is not there leaves the slot empty at the step.
    if (!file.isFile())
        return QImage();
    if (!m_held.Fits(path)) {
        LetGo();
        // Measured from its header: decoding waits for a thread of its own,
        // the operator's typing does not.
        const std::optional<QSize> size = m_decoding.Measure(path);
        m_held = {Stamp::Of(path), size.value_or(QSize()), QImage()};
        if (size)
            m_decoding.DecodeAhead({{path, *size}});
    }
    if (!m_held.Image.isNull())
        return m_held.Image;
    // One that cannot be decoded ahead is read by the step itself.
    if (!m_held.Size.isValid() || m_decoding.AheadOf(path) == 0)
        return std::nullopt;
    if (!m_decoding.DecodedAhead(path, m_held.Size)) {
        decoding = true;
        return std::nullopt;
    }
    m_held.Image = m_decoding.Render(path, m_held.Size);
    m_decoding.Clear();
    if (m_held.Image.isNull())
        return std::nullopt;
    return m_held.Image;
}

QImage BackgroundPictures::Take(const QString& path) {
    if (!m_held.Fits(path))
        return QImage();
    const Held held = std::exchange(m_held, {});
    QImage image = held.Image;
    // Still being decoded: the rest of it is less to wait for than a decoding
    // anew.
    if (image.isNull() && held.Size.isValid() && m_decoding.AheadOf(path) > 0)
        image = m_decoding.Render(path, held.Size);
    m_decoding.Clear();
    return image;
}

void BackgroundPictures::LetGo() {
    m_held = {};
    // A decoding still running ends on its own thread.
    m_decoding.Clear();
}

int BackgroundPictures::Count() const {
    return (m_held.Image.isNull() ? 0 : 1) + m_decoding.AheadCount();
}
