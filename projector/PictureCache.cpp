/*
 * Decodes picture files at a wanted size and holds the results within a byte budget, the most
 * recently used first. Render looks among the held entries, then among the decodes started by
 * DecodeAhead, and decodes on the calling thread when neither has the picture. A file's
 * modification time and size form its stamp, which must still match before an image is reused. The
 * background threads work on copied values and leave the lists alone; the lists have no lock, so
 * calls on one cache must not overlap.
 */
#include "projector/PictureCache.h"

#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"

#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <algorithm>
#include <chrono>

namespace {
// A turn of 270 degrees carries the Rotate90 bit too, so this one test covers both quarter turns,
// mirrored or not.
bool TurnsSideways(const QImageReader& reader) {
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
}

// A reader that will not decode more than the cache allows.
bool OpenBounded(PictureFile& file, QSize& upright) {
    QImageReader& reader = file.Reader();
    reader.setAutoTransform(true);
    if (!reader.canRead() || !file.Admits())
        return false;
    const QSize stored = PictureLimits::DeclaredSize(reader);
    if (!stored.isValid() || stored.isEmpty())
        return false;
    // A picture stored as 4000 x 3000 with a quarter turn measures 3000 x 4000 upright.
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
            // Splicing moves the entry to the front without copying it; Keep drops entries from
            // the back.
            m_entries.splice(m_entries.begin(), m_entries, it);
            return m_entries.front().image;
        }
    }
    for (auto it = m_ahead.begin(); it != m_ahead.end(); ++it) {
        if (it->picture == Ahead{path, size}) {
            // Taken out of the list first, because get() can be called only once on a future.
            Decoding decoding = std::move(*it);
            m_ahead.erase(it);
            // A file replaced since is decoded afresh below.
            if (decoding.stamp == *stamp) {
                // Waits here if the decode is still running. It was counted in m_decodes when it
                // started, so it is not counted again.
                QImage image = decoding.image.get();
                if (image.isNull())
                    return QImage();
                Keep(Entry{path, *stamp, size, image});
                return image;
            }
            LetGo(std::move(decoding));
            break;
        }
    }
    const std::optional<QImage> image = Decode(path, size);
    // No value means the file was refused before decoding and is not counted; a null image means
    // decoding failed, which is counted but not held.
    if (!image)
        return QImage();
    ++m_decodes;
    if (!image->isNull())
        Keep(Entry{path, *stamp, size, *image});
    return *image;
}

std::optional<QImage> PictureCache::Decode(const QString& path, const QSize& size) {
    PictureFile file(path);
    QSize upright;
    if (!OpenBounded(file, upright))
        return std::nullopt;
    // The reader scales before it turns, so a turned picture wanted at 300 x 400 is asked for as
    // 400 x 300.
    QImageReader& reader = file.Reader();
    // A picture drawn smaller than it is is decoded small: JPEG pictures
    // then skip most of the work.
    if (size.width() < upright.width() && size.height() < upright.height())
        reader.setScaledSize(TurnsSideways(reader) ? size.transposed() : size);
    QImage image = file.Read();
    if (image.isNull())
        return QImage();
    // A picture that shrinks on one side only, such as 4000 x 1000 to 2000 x 2000, was decoded
    // whole and is stretched here.
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool PictureCache::Holds(const QString& path, const QSize& size, const FileStamp& stamp) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return e.path == path && e.size == size && e.stamp == stamp;
    });
}

void PictureCache::LetGo(Decoding decoding) {
    using namespace std::chrono_literals;
    // Destroying the future of an unfinished std::async task blocks until it ends, so a running
    // decode is parked in m_lettingGo. A finished one simply goes with the parameter.
    if (decoding.image.valid() && decoding.image.wait_for(0s) != std::future_status::ready)
        m_lettingGo.push_back(std::move(decoding.image));
}

void PictureCache::DropFinished() {
    using namespace std::chrono_literals;
    m_lettingGo.remove_if(
        [](const std::future<QImage>& f) { return f.wait_for(0s) == std::future_status::ready; });
}

void PictureCache::DecodeAhead(const std::vector<Ahead>& pictures) {
    DropFinished();
    // Pictures past MostAhead are left out, so the order of the list matters.
    std::vector<Ahead> named(pictures.begin(),
                             pictures.begin() + std::min<qsizetype>(pictures.size(), MostAhead));
    for (auto it = m_ahead.begin(); it != m_ahead.end();) {
        if (std::find(named.begin(), named.end(), it->picture) == named.end()) {
            LetGo(std::move(*it));
            it = m_ahead.erase(it);
        } else {
            ++it;
        }
    }
    for (const Ahead& picture : named) {
        const std::optional<FileStamp> stamp = StampOf(picture.path);
        // A picture already in m_ahead is not started again, whatever its stamp; Render compares
        // the stamps when it takes the result.
        if (!stamp || picture.size.isEmpty() || Holds(picture.path, picture.size, *stamp) ||
            std::any_of(m_ahead.begin(), m_ahead.end(),
                        [&](const Decoding& d) { return d.picture == picture; }))
            continue;
        ++m_decodes;
        // The stamp dates from before the decode, so a file replaced meanwhile no longer matches.
        // The lambda copies picture because named ends with this call, while the thread may run
        // on.
        m_ahead.push_back({picture, *stamp, std::async(std::launch::async, [picture] {
                               return Decode(picture.path, picture.size).value_or(QImage());
                           })});
    }
}

bool PictureCache::Decoded(const QString& path, const QSize& size) const {
    using namespace std::chrono_literals;
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!stamp)
        return false;
    // A finished decode counts even if it failed and left a null image.
    return Holds(path, size, *stamp) ||
           std::any_of(m_ahead.begin(), m_ahead.end(), [&](const Decoding& d) {
               return d.picture == Ahead{path, size} && d.stamp == *stamp &&
                      d.image.wait_for(0s) == std::future_status::ready;
           });
}

int PictureCache::AheadOf(const QString& path) const {
    return int(std::count_if(m_ahead.begin(), m_ahead.end(),
                             [&](const Decoding& d) { return d.picture.path == path; }));
}

// Unlike Decoded, this neither looks at the file nor compares stamps.
bool PictureCache::DecodedAhead(const QString& path, const QSize& size) const {
    using namespace std::chrono_literals;
    return std::any_of(m_ahead.begin(), m_ahead.end(), [&](const Decoding& d) {
        return d.picture == Ahead{path, size} && d.image.wait_for(0s) == std::future_status::ready;
    });
}

PictureCache::~PictureCache() {
    // The threads decoding ahead end before the cache does.
    for (Decoding& d : m_ahead)
        if (d.image.valid())
            d.image.wait();
    // No valid() check is needed: LetGo parks valid futures only.
    for (std::future<QImage>& f : m_lettingGo)
        f.wait();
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
    // The newest entry stays even when it alone exceeds the budget: with a budget of 100 and
    // images of 60 and then 120, the 60 goes and the 120 remains.
    while (m_bytes > BudgetBytes && m_entries.size() > 1) {
        m_bytes -= m_entries.back().image.sizeInBytes();
        m_entries.pop_back();
    }
}

void PictureCache::Clear() {
    // Running decodes are parked rather than waited for, and their results are never entered in
    // the cache.
    for (Decoding& d : m_ahead)
        LetGo(std::move(d));
    m_ahead.clear();
    m_entries.clear();
    m_bytes = 0;
    m_decodes = 0;
}
