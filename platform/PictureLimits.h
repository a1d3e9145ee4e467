#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QtGlobal>

class QImageReader;

// What a picture file may announce before it is decoded. The header of a
// small file can declare millions of pixels (a 283-byte bitmap claiming a
// width of eight million): decoding it takes seconds and fills memory for a
// picture no screen could show. Every reader of picture files asks here
// first (through PictureFile, which reads the file's bytes), so such a file
// is refused from its header alone.
class PictureLimits {
public:
    // Wider or taller than this no screen is (eight times an 8K screen's
    // width); a panorama photograph still fits.
    static constexpr int MaxSide = 32768;
    static constexpr qint64 MaxPixels = 64LL * 1024 * 1024;

    // Sets the reader's allocation limit to the largest picture allowed and
    // reads the size its header declares: false when that size is beyond the
    // limits. A format that declares no size is left to the allocation limit.
    // The reader reads bytes already read (PictureFile), never a path.
    static bool Admits(QImageReader& reader);
    // The size the reader's header declares: a top-down bitmap, whose rows
    // are stored from the top, tells so by a negative height, which is its
    // height all the same. Invalid when the header declares none.
    static QSize DeclaredSize(QImageReader& reader);
    // Whether a declared size lies within the limits.
    static bool Within(const QSize& size);
    // The largest size a GIF's header declares (its logical screen or one of
    // its first images, which Qt's reader does not report before decoding),
    // from the file's first bytes; invalid when they are no GIF.
    static QSize GifDeclaredSize(const QByteArray& head);
    // The limits in words, for the message that refuses such a picture.
    static QString LimitsText();
};
