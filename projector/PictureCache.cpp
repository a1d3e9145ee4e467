#include "projector/PictureCache.h"

#include "platform/PictureFile.h"

#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>

namespace {
bool TurnsSideways(const QImageReader& reader) {
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
}

// A reader that will not decode more than the cache allows.
bool OpenBounded(PictureFile& file, QSize& upright) {
    QImageReader& reader = file.Reader();
    reader.setAutoTransform(true);
    if (!reader.canRead() || !file.Admits())
        return false;
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        return false;
    upright = TurnsSideways(reader) ? stored.transposed() : stored;
    return true;
}
} // namespace

PictureCache& PictureCache::Shared() {
    static PictureCache cache;
    return cache;
}

std::optional<PictureCache::FileStamp> PictureCache::StampOf(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return std::nullopt;
    if (info.size() > MaxFileBytes)
        return std::nullopt;
    return FileStamp{info.lastModified(), info.size()};
}

std::optional<QSize> PictureCache::Measure(const QString& path) {
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!stamp)
        return std::nullopt;
    PictureFile file(path);
    QSize upright;
    if (!OpenBounded(file, upright))
        return std::nullopt;
    return upright;
}

QImage PictureCache::Render(const QString& path, const QSize& size) {
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!stamp || size.isEmpty())
        return QImage();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->path == path && it->size == size && it->stamp == *stamp) {
            m_entries.splice(m_entries.begin(), m_entries, it);
            return m_entries.front().image;
        }
    }

    PictureFile file(path);
    QSize upright;
    if (!OpenBounded(file, upright))
        return QImage();
    QImageReader& reader = file.Reader();
    // A picture drawn smaller than it is is decoded small: JPEG pictures
    // then skip most of the work.
    if (size.width() < upright.width() && size.height() < upright.height())
        reader.setScaledSize(TurnsSideways(reader) ? size.transposed() : size);
    QImage image = file.Read();
    ++m_decodes;
    if (image.isNull())
        return QImage();
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Keep(Entry{path, *stamp, size, image});
    return image;
}

void PictureCache::Keep(Entry entry) {
    // An older decode of the same file at the same size is stale now.
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->path == entry.path && it->size == entry.size) {
            m_bytes -= it->image.sizeInBytes();
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    m_bytes += entry.image.sizeInBytes();
    m_entries.push_front(std::move(entry));
    while (m_bytes > BudgetBytes && m_entries.size() > 1) {
        m_bytes -= m_entries.back().image.sizeInBytes();
        m_entries.pop_back();
    }
}

void PictureCache::Clear() {
    m_entries.clear();
    m_bytes = 0;
    m_decodes = 0;
}
