#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The verse file (".qxb"): the 24-byte header "Canticorama! Bible verse", the
// text's length in bytes (32-bit signed, little-endian) and the text in UTF-8
// (lines joined by CR LF). Files from older systems hold Windows-1252 text,
// which reads as such when its bytes are not valid UTF-8.
class VerseFile {
public:
    // One passage, the longest a whole book or more: a larger file is no
    // verse file.
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

    static const QByteArray& Header();

    // The text of a verse file's bytes; nullopt for a wrong or short header
    // and for a length that is negative or runs past the end.
    static std::optional<QString> Parse(const QByteArray& bytes);
    static QByteArray Compose(const QString& text);
};
