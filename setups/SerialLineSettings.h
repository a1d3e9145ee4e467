#pragma once

#include <QSerialPort>
#include <QString>

// The line settings text of the serial projector control, "9600,N,8,1":
// baud rate, parity letter (N, E, O, M for mark, S for space), data bits
// (5 to 8) and stop bits (1, 1.5 or 2), joined by commas. Parse gives the
// values QSerialPort takes, or a description of the part it cannot take.
struct SerialLineSettings {
    qint32 baudRate = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;

    // Empty when the text is good (and *out filled), else what is wrong.
    static QString Parse(const QString& text, SerialLineSettings* out);
    // The text from the four stored values, each trimmed: the form the
    // port is opened with.
    static QString Join(const QString& baudRate, const QString& parity, qint16 dataBits,
                        qint16 stopBits);
};
