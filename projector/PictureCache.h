#pragma once

#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>
#include <list>
#include <optional>

// Decoded picture files, kept so that the same picture shown again (the
// projector and the mini view, a picture brought back after a freeze) is not
// decoded again. A picture is kept at the size it was drawn at, keyed by its
// path, modification time and file size, so a file replaced on disk is read
// afresh. Decoding is bounded: a file whose header announces a picture beyond
// PictureLimits (more pixels than MaxPixels, or a side longer than any
// screen), or a file larger than MaxFileBytes, is refused without being
// decoded, and a broken file is a failure like a missing one.
class PictureCache {
public:
    static constexpr qint64 MaxPixels = PictureLimits::MaxPixels;
    static constexpr qint64 MaxFileBytes = PictureFile::MaxFileBytes;
    // The decoded pictures kept at most, in bytes; the least recently used
    // goes first.
    static constexpr qint64 BudgetBytes = 192LL * 1024 * 1024;

    // The cache the fitted-picture procedures share.
    static PictureCache& Shared();

    // The picture's own size (upright, as it is drawn) from its header;
    // nullopt for a missing, unreadable or oversized file.
    std::optional<QSize> Measure(const QString& path);
    // The whole picture decoded at the given size (pixels); a null image
    // when it cannot be read.
    QImage Render(const QString& path, const QSize& size);

    void Clear();
    int Count() const { return int(m_entries.size()); }
    // How many times a picture had to be decoded (for tests of the cache).
    int Decodes() const { return m_decodes; }

private:
    struct FileStamp {
        QDateTime modified;
        qint64 bytes = -1;
        bool operator==(const FileStamp&) const = default;
    };
    struct Entry {
        QString path;
        FileStamp stamp;
        QSize size;
        QImage image;
    };
    static std::optional<FileStamp> StampOf(const QString& path);
    void Keep(Entry entry);

    std::list<Entry> m_entries; // most recently used first
    qint64 m_bytes = 0;
    int m_decodes = 0;
};
