#include "setups/CommPort.h"

#include "settings/CommPortText.h"
#include "setups/SerialLineSettings.h"

#include <QDeadlineTimer>
#include <QThread>
#include <sys/ioctl.h>
#include <termios.h>

QString CommPort::SetCommPort(const QString& port) {
    if (m_port.isOpen())
        return QStringLiteral("Port already open");
    const QString device = CommPortText::DeviceName(port);
    m_port.setPortName(device);
    if (device.isEmpty())
        return QStringLiteral("Invalid port number");
    return QString();
}

QString CommPort::SetSettings(const QString& settings) {
    SerialLineSettings s;
    const QString error = SerialLineSettings::Parse(settings, &s);
    if (!error.isEmpty())
        return error;
    // Set before the port opens these only take the values, which the
    // open applies; on an open port each is applied at once and may fail.
    if (!m_port.setBaudRate(s.baudRate) || !m_port.setParity(s.parity) ||
        !m_port.setDataBits(s.dataBits) || !m_port.setStopBits(s.stopBits))
        return m_port.errorString();
    return QString();
}

QString CommPort::Open() {
    if (m_port.isOpen())
        return QStringLiteral("Port already open");
    if (!m_port.open(QIODevice::ReadWrite))
        return m_port.errorString();
    return QString();
}

void CommPort::Close() {
    if (m_port.isOpen())
        m_port.close();
}

QString CommPort::Output(const QByteArray& bytes) {
    if (!m_port.isOpen())
        return QStringLiteral("Port is not open");
    const QDeadlineTimer deadline(WriteLimitMs);
    if (m_port.write(bytes) != bytes.size())
        return m_port.errorString();
    while (m_port.bytesToWrite() > 0) {
        if (deadline.hasExpired() || !m_port.waitForBytesWritten(int(deadline.remainingTime())))
            return m_port.error() == QSerialPort::NoError ? QStringLiteral("Write timed out")
                                                          : m_port.errorString();
    }
    // The device's own transmit queue: tcdrain has no time limit, so ask
    // for its length until it is empty or the time is up.
    const int fd = int(m_port.handle());
    int queued = 0;
    while (::ioctl(fd, TIOCOUTQ, &queued) == 0 && queued > 0) {
        if (deadline.hasExpired())
            return QStringLiteral("Write timed out");
        QThread::usleep(200);
    }
    return QString();
}
