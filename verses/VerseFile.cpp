/*
 * Packs a passage into a verse file's bytes and unpacks it again. Parse and Compose share
 * Header(), so changing it changes both what is written and what is accepted.
 */
#include "verses/VerseFile.h"

#include "platform/TextCodec.h"

#include <QtEndian>

const QByteArray& VerseFile::Header() {
    static const QByteArray header = QByteArrayLiteral("Canticorama! Bible verse");
    return header;
}

std::optional<QString> VerseFile::Parse(const QByteArray& bytes) {
    const qsizetype headerSize = Header().size();
    // The size test guarantees that the four length bytes read next exist.
    if (bytes.size() < headerSize + 4 || !bytes.startsWith(Header()))
        return std::nullopt;
    const qint32 length = qFromLittleEndian<qint32>(bytes.constData() + headerSize);
    const qsizetype start = headerSize + 4;
    // Bytes after the stated length are ignored, not refused.
    if (length < 0 || length > bytes.size() - start)
        return std::nullopt;
    return TextCodec::Decode(bytes.mid(start, length));
}

QByteArray VerseFile::Compose(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes = Header();
    char length[4];
    qToLittleEndian<qint32>(qint32(utf8.size()), length);
    bytes.append(length, 4);
    bytes.append(utf8);
    return bytes;
}
