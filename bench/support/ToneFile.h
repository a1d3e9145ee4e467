/*
 * Builds a complete WAV file in memory and writes it in one go, returning false when the file
 * can't be opened or is written short.
 */
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QString>
#include <cmath>

// One second of a 440 Hz tone, 16-bit mono at 44.1 kHz, as a WAV file.
inline bool WriteTone(const QString& path) {
    const int rate = 44100, samples = rate;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The size leaves out these first eight bytes: 36 bytes of headers plus 88200 of samples make
    // 88236.
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (int i = 0; i < samples; ++i)
        out << qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}
