#pragma once

#include <QByteArray>
#include <QColor>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QtEndian>

// A Flash movie written from scratch: an uncompressed ("FWS") SWF 6 of
// 200 x 150 pixels at 12 frames a second, a blue background and a red
// rectangle over the middle half (50..150 x 37.5..112.5 pixels), in two
// frames.
namespace TestMovie {

inline const QColor Background(0, 0, 255);
inline const QColor Shape(255, 0, 0);

class Bits {
public:
    void Put(quint32 value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            m_byte = quint8((m_byte << 1) | ((value >> i) & 1));
            if (++m_used == 8)
                Flush();
        }
    }
    void PutSigned(qint32 value, int count) { Put(quint32(value) & ((1u << count) - 1), count); }
    QByteArray Take() {
        if (m_used)
            Put(0, 8 - m_used);
        return std::exchange(m_bytes, {});
    }

private:
    void Flush() {
        m_bytes.append(char(m_byte));
        m_byte = 0;
        m_used = 0;
    }
    QByteArray m_bytes;
    quint8 m_byte = 0;
    int m_used = 0;
};

// Twips, 16 bits a field.
inline QByteArray Rect(int xMin, int xMax, int yMin, int yMax) {
    Bits bits;
    bits.Put(16, 5);
    for (int v : {xMin, xMax, yMin, yMax})
        bits.PutSigned(v, 16);
    return bits.Take();
}

inline QByteArray U16(int v) {
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

inline QByteArray Tag(int code, const QByteArray& body) {
    if (body.size() < 63)
        return U16((code << 6) | int(body.size())) + body;
    QByteArray length(4, '\0');
    qToLittleEndian<quint32>(quint32(body.size()), length.data());
    return U16((code << 6) | 63) + length + body;
}

inline QByteArray Rgb(const QColor& c) {
    QByteArray rgb;
    rgb.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
    return rgb;
}

inline QByteArray Bytes() {
    // DefineShape 1: one solid fill, no lines; a move to the rectangle's
    // corner, then its four edges.
    QByteArray shape = U16(1) + Rect(1000, 3000, 750, 2250);
    shape += char(1);
    shape += char(0x00) + Rgb(Shape);
    shape += char(0);
    Bits records;
    records.Put(1, 4);
    records.Put(0, 4);
    records.Put(0b000101, 6);
    records.Put(16, 5);
    records.PutSigned(1000, 16);
    records.PutSigned(750, 16);
    records.Put(1, 1);
    for (auto [dx, dy] : {std::pair{2000, 0}, {0, 1500}, {-2000, 0}, {0, -1500}}) {
        records.Put(0b11, 2);
        records.Put(14, 4);
        records.Put(1, 1);
        records.PutSigned(dx, 16);
        records.PutSigned(dy, 16);
    }
    records.Put(0, 6);
    shape += records.Take();

    QByteArray body = Rect(0, 200 * 20, 0, 150 * 20) + U16(12 << 8) + U16(2);
    body += Tag(9, Rgb(Background));
    body += Tag(2, shape);
    body += Tag(26, QByteArray(1, char(0x02)) + U16(1) + U16(1));
    body += Tag(1, {});
    body += Tag(1, {});
    body += Tag(0, {});
    QByteArray length(4, '\0');
    qToLittleEndian<quint32>(quint32(8 + body.size()), length.data());
    return QByteArray("FWS") + char(6) + length + body;
}

inline bool Write(const QString& path) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(Bytes()) >= 0 && file.commit();
}

} // namespace TestMovie

// A build made where the npm registry could not be reached has no Ruffle
// (scripts/install-packages says so as it installs), and the player says so
// at every movie: a movie can play only in a build that has it.
#define SkipWhereRuffleIsMissing()                                                                 \
    if (!QFileInfo::exists(QStringLiteral(CANTICORAMA_FLASH_SHARE "/ruffle/ruffle.js")))           \
    QSKIP("Ruffle was not fetched for this build (scripts/install-packages): no movie plays here")
