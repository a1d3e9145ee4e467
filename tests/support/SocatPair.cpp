#include "tests/support/SocatPair.h"

#include "tests/support/Waits.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

SocatPair::SocatPair() {
    // socat says what it made on its error output.
    m_socat.setProcessChannelMode(QProcess::MergedChannels);
    m_socat.start(QStringLiteral("socat"),
                  {QStringLiteral("-d"), QStringLiteral("-d"), QStringLiteral("pty,raw,echo=0"),
                   QStringLiteral("pty,raw,echo=0")});
    if (!m_socat.waitForStarted(EventTimeoutMs)) {
        m_error =
            QStringLiteral("socat did not start (is it installed?): ") + m_socat.errorString();
        return;
    }
    // socat names each side ("PTY is /dev/pts/N") and then says it is
    // passing data.
    static const QRegularExpression pty(QStringLiteral("PTY is (\\S+)"));
    QByteArray said;
    const QDeadlineTimer deadline(EventTimeoutMs);
    while (!said.contains("starting data transfer loop")) {
        if (deadline.hasExpired() || !m_socat.waitForReadyRead(int(deadline.remainingTime()))) {
            m_error = QStringLiteral("socat gave no pair: ") + QString::fromLocal8Bit(said);
            return;
        }
        said += m_socat.readAll();
    }
    QStringList paths;
    for (const QRegularExpressionMatch& m : pty.globalMatch(QString::fromLocal8Bit(said)))
        paths << m.captured(1);
    if (paths.size() != 2) {
        m_error = QStringLiteral("socat named no two sides: ") + QString::fromLocal8Bit(said);
        return;
    }
    m_port = paths[0];
    m_peer = paths[1];
    m_portHold.setFileName(m_port);
    if (!m_portHold.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_error = QStringLiteral("cannot hold ") + m_port;
        return;
    }
    m_peerFd = ::open(m_peer.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_peerFd < 0)
        m_error = QStringLiteral("cannot open the peer ") + m_peer;
}

SocatPair::~SocatPair() {
    if (m_peerFd >= 0)
        ::close(m_peerFd);
    m_portHold.close();
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.terminate();
        if (!m_socat.waitForFinished(EventTimeoutMs))
            m_socat.kill();
        m_socat.waitForFinished(EventTimeoutMs);
    }
}

QByteArray SocatPair::ReadPeer(int count, int timeoutMs) {
    QByteArray got;
    if (m_peerFd < 0)
        return got;
    const QDeadlineTimer deadline(timeoutMs);
    while (got.size() < count) {
        char buffer[256];
        const ssize_t n =
            ::read(m_peerFd, buffer, size_t(qMin<qsizetype>(sizeof buffer, count - got.size())));
        if (n > 0) {
            got.append(buffer, n);
            continue;
        }
        if (deadline.hasExpired())
            break;
        pollfd p{m_peerFd, POLLIN, 0};
        ::poll(&p, 1, int(qMax<qint64>(1, deadline.remainingTime())));
    }
    return got;
}
