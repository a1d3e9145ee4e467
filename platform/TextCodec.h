#pragma once

#include <QByteArray>
#include <QString>

// Text files are written in UTF-8; older and imported files may be in the
// Windows-1252 code page. Reading takes UTF-8 and falls back to Windows-1252
// when the bytes are not valid UTF-8.
class TextCodec {
public:
    static QString Decode(const QByteArray& bytes);
    // Files from other programs may be UTF-16: a leading byte order mark
    // (UTF-16 little or big endian, or UTF-8) decides; without one, Decode.
    static QString DecodeByMark(const QByteArray& bytes);
    static QString DecodeWindows1252(const QByteArray& bytes);
    static bool IsValidUtf8(const QByteArray& bytes);
};
