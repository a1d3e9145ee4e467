#pragma once

#include <QByteArray>
#include <QSerialPort>
#include <QString>

// The serial line a projector command goes out on, over QSerialPort: the
// port, its line settings, open, close and one block written. Each step
// that fails returns the description of its failure (QSerialPort's text, or
// what the line settings could not take); an empty text is success.
class CommPort {
public:
    // The longest a write waits for its bytes to leave.
    static constexpr int WriteLimitMs = 1000;

    // The port as the setting holds it: a number or a device path.
    QString SetCommPort(const QString& port);
    QString SetSettings(const QString& settings);
    QString Open();
    void Close();
    bool IsOpen() const { return m_port.isOpen(); }
    // Writes the block and waits until it has been handed to the line and
    // drained from the device's transmit queue: closing a QSerialPort at once
    // would drop what it still buffers. A block not gone in time is a failed
    // write.
    QString Output(const QByteArray& bytes);

private:
    QSerialPort m_port;
};
