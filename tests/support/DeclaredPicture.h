#pragma once

#include <QByteArray>
#include <QFile>
#include <QRgb>
#include <QString>
#include <QtEndian>

// A 24-bit bitmap's headers declaring width x height, followed by one row's
// worth of pixel bytes at most: small on disk whatever it declares.
inline QByteArray BitmapDeclaring(qint32 width, qint32 height) {
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(54 + 256, bytes.data() + 2);
    qToLittleEndian<quint32>(54, bytes.data() + 10);
    qToLittleEndian<quint32>(40, bytes.data() + 14);
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(24, bytes.data() + 28);
    return bytes + QByteArray(256, '\xff');
}

// Writes such a bitmap to path: false when it could not be written.
inline bool WriteBitmapDeclaring(const QString& path, qint32 width, qint32 height) {
    QFile out(path);
    return out.open(QIODevice::WriteOnly) &&
           out.write(BitmapDeclaring(width, height)) == 54 + 256 && out.flush();
}

// A GIF whose logical screen declares screenWidth x screenHeight, with a
// two-colour table and one image declaring imageWidth x imageHeight (behind
// a comment block when asked) and a few bytes of data: small whatever it
// declares.
inline QByteArray GifDeclaring(quint16 screenWidth, quint16 screenHeight, quint16 imageWidth,
                               quint16 imageHeight, bool comment = false) {
    QByteArray bytes("GIF89a");
    const auto word = [&bytes](quint16 value) {
        bytes.append(char(value & 0xff)).append(char(value >> 8));
    };
    word(screenWidth);
    word(screenHeight);
    bytes.append("\x80\x00\x00", 3);             // a global table of two colours
    bytes.append("\x00\x00\x00\xff\xff\xff", 6); // black, white
    if (comment)
        bytes.append("\x21\xfe\x05hello\x00", 9);
    bytes.append('\x2c');
    word(0);
    word(0);
    word(imageWidth);
    word(imageHeight);
    bytes.append('\x00');                        // no table of its own
    bytes.append("\x02\x02\x4c\x01\x00\x3b", 6); // code size, one sub-block, trailer
    return bytes;
}

// The colour of index i in the palette of Bitmap8: index 0 is green, not
// black, so that rows a decoder never reached cannot pass for black ones
// left by a zeroed memory.
inline QRgb Bitmap8Colour(int i) {
    return qRgb(i / 2, 255 - i, i);
}

// An 8-bit bitmap of width (a multiple of 4) x height with the palette above
// and the stored pixel bytes as given: uncompressed rows from the bottom, or
// from the top when topDown (a negative height), or an RLE8 stream when rle.
inline QByteArray Bitmap8(qint32 width, qint32 height, bool topDown, bool rle,
                          const QByteArray& pixels) {
    QByteArray palette;
    for (int i = 0; i < 256; ++i) {
        const QRgb c = Bitmap8Colour(i);
        palette.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
    QByteArray head(54, '\0');
    head[0] = 'B';
    head[1] = 'M';
    qToLittleEndian<quint32>(quint32(54 + palette.size() + pixels.size()), head.data() + 2);
    qToLittleEndian<quint32>(quint32(54 + palette.size()), head.data() + 10);
    qToLittleEndian<quint32>(40, head.data() + 14);
    qToLittleEndian<qint32>(width, head.data() + 18);
    qToLittleEndian<qint32>(topDown ? -height : height, head.data() + 22);
    qToLittleEndian<quint16>(1, head.data() + 26);
    qToLittleEndian<quint16>(8, head.data() + 28);
    qToLittleEndian<quint32>(rle ? 1 : 0, head.data() + 30);
    qToLittleEndian<quint32>(quint32(pixels.size()), head.data() + 34);
    qToLittleEndian<quint32>(256, head.data() + 46);
    return head + palette + pixels;
}

// Rows of index (x + y) & 255 as stored: the picture's row y is stored y-th
// from the top in a top-down bitmap, y-th from the bottom otherwise.
inline QByteArray Bitmap8Rows(qint32 width, qint32 height) {
    QByteArray rows;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows.append(char((x + y) & 255));
    return rows;
}
