#pragma once

#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>
#include <future>
#include <list>
#include <optional>
#include <vector>

// Decoded picture files, kept so that the same picture shown again (the
// projector and the mini view, a picture brought back after a freeze) is not
// decoded again. A picture is kept at the size it was drawn at, keyed by its
// path, modification time and file size, so a file replaced on disk is read
// afresh. Decoding is bounded: a file whose header announces a picture beyond
// PictureLimits (more pixels than MaxPixels, or a side longer than any
// screen), or a file larger than MaxFileBytes, is refused without being
// decoded, and a broken file is a failure like a missing one.
//
// A picture likely shown next is decoded ahead on a thread of its own
// (DecodeAhead), so that the step that shows it finds it decoded: Render
// takes it (waiting for the rest of its decoding when it is not done yet).
// The pictures decoded ahead are few and let go as soon as they are no
// longer likely next; only a picture rendered joins the cache.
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

    // A picture at a size that a step is likely to render soon.
    struct Ahead {
        QString path;
        QSize size;
        bool operator==(const Ahead&) const = default;
    };
    // The most pictures decoded ahead at once: the next queue item's
    // picture and the logo, each for the projector and for the console's
    // mini view, and a picture dragged over the mini view for the projector.
    static constexpr int MostAhead = 5;
    // The pictures likely rendered next, the likeliest first, at most
    // MostAhead of them: each not in the cache and not already being decoded
    // ahead is decoded on a thread of its own; those decoded ahead before
    // and not named now are let go.
    void DecodeAhead(const std::vector<Ahead>& pictures);
    // Whether the picture at the size is decoded already, in the cache or
    // ahead, so that rendering it takes no time.
    bool Decoded(const QString& path, const QSize& size) const;
    // The pictures decoded ahead or being decoded, not yet rendered.
    int AheadCount() const { return int(m_ahead.size()); }
    // Those of them of the file.
    int AheadOf(const QString& path) const;
    // Whether the picture at the size is decoded ahead and done, so that
    // Render takes it without waiting.
    bool DecodedAhead(const QString& path, const QSize& size) const;
    ~PictureCache();

    void Clear();
    int Count() const { return int(m_entries.size()); }
    // How many times a picture had to be decoded, ahead or not (for tests of
    // the cache).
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
    struct Decoding {
        Ahead picture;
        FileStamp stamp;
        std::future<QImage> image;
    };
    static std::optional<FileStamp> StampOf(const QString& path);
    // The picture decoded at the size; a null image when it cannot be
    // decoded, nothing when it was refused before decoding. Touches nothing
    // of the cache: it runs on the threads that decode ahead too.
    static std::optional<QImage> Decode(const QString& path, const QSize& size);
    void Keep(Entry entry);
    bool Holds(const QString& path, const QSize& size, const FileStamp& stamp) const;
    // Lets a decoding go: one still running finishes on its own thread and
    // is dropped then.
    void LetGo(Decoding decoding);
    void DropFinished();

    std::list<Entry> m_entries; // most recently used first
    std::list<Decoding> m_ahead;
    // Decodings let go while still running.
    std::list<std::future<QImage>> m_lettingGo;
    qint64 m_bytes = 0;
    int m_decodes = 0;
};
