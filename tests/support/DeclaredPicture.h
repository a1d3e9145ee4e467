#pragma once

#include <QByteArray>
#include <QFile>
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
