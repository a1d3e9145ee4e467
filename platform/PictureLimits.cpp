#include "platform/PictureLimits.h"

#include <QImageReader>
#include <climits>

namespace {
// Images looked at after the logical screen; an animation's later frames
// lie within the screen anyway for Qt's reader.
constexpr int GifImagesLooked = 4;

quint16 GifWord(const QByteArray& bytes, qsizetype at) {
    return quint16(uchar(bytes[at]) | (uchar(bytes[at + 1]) << 8));
}
} // namespace

bool PictureLimits::Within(const QSize& size) {
    return size.width() <= MaxSide && size.height() <= MaxSide &&
           qint64(size.width()) * size.height() <= MaxPixels;
}

bool PictureLimits::Admits(QImageReader& reader) {
    // Four bytes a pixel, in megabytes. The limit is one for the whole
    // process, and pictures are decoded ahead on worker threads too: it is
    // set once, by the first reader, before any of them reads with it.
    [[maybe_unused]] static const bool limitSet = [] {
        QImageReader::setAllocationLimit(int(MaxPixels * 4 / (1024 * 1024)));
        return true;
    }();
    const QSize declared = DeclaredSize(reader);
    if (!declared.isValid())
        return true;
    return Within(declared);
}

QSize PictureLimits::DeclaredSize(QImageReader& reader) {
    const QSize declared = reader.size();
    if (declared.width() > 0 && declared.height() < 0)
        return QSize(declared.width(), declared.height() == INT_MIN ? INT_MAX : -declared.height());
    return declared;
}

QSize PictureLimits::GifDeclaredSize(const QByteArray& head) {
    if (head.size() < 13 || !(head.startsWith("GIF87a") || head.startsWith("GIF89a")))
        return {};
    QSize largest(GifWord(head, 6), GifWord(head, 8));
    // A colour table of 2^(n+1) entries of three bytes follows when its
    // flag is set.
    const auto tableBytes = [](uchar flags) {
        return (flags & 0x80) ? qsizetype(3) << ((flags & 0x07) + 1) : qsizetype(0);
    };
    qsizetype at = 13 + tableBytes(uchar(head[10]));
    for (int images = 0; images < GifImagesLooked && at < head.size();) {
        const uchar block = uchar(head[at]);
        if (block == 0x2C) {
            if (at + 10 > head.size())
                break;
            largest = largest.expandedTo(QSize(GifWord(head, at + 5), GifWord(head, at + 7)));
            ++images;
            // The image's own colour table, its code size, then its data
            // in sub-blocks like an extension's.
            at += 10 + tableBytes(uchar(head[at + 9])) + 1;
        } else if (block == 0x21) {
            at += 2;
        } else {
            break; // the trailer, or bytes that are no GIF block
        }
        // Sub-blocks: a length byte, that many bytes, up to a length of 0.
        while (at < head.size() && uchar(head[at]) != 0)
            at += 1 + uchar(head[at]);
        ++at;
    }
    return largest;
}

QString PictureLimits::LimitsText() {
    return QStringLiteral("A picture can be at most %1 pixels wide or high and %2 million pixels "
                          "in all.")
        .arg(MaxSide)
        .arg(MaxPixels / 1000000);
}
