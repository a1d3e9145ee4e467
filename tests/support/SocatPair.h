#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

// Two linked pseudo-terminals made by socat, a serial line without a device:
// what is written to one comes out of the other. The program side is held
// open by the pair itself as well, so a command that opens and closes it
// does not hang the line up (socat ends when the last holder of a side lets
// go). Without socat the pair does not start and Started() says why: the
// tests that need it fail, they do not skip.
class SocatPair {
public:
    SocatPair();
    ~SocatPair();
    SocatPair(const SocatPair&) = delete;
    SocatPair& operator=(const SocatPair&) = delete;

    // Empty when both sides are there, else what went wrong.
    QString Started() const { return m_error; }
    // The side the program opens as its port.
    QString Port() const { return m_port; }
    // The peer: the projector's end.
    QString Peer() const { return m_peer; }
    // Reads exactly count bytes from the peer, waiting at most timeoutMs;
    // fewer when the time ran out.
    QByteArray ReadPeer(int count, int timeoutMs);

private:
    QProcess m_socat;
    QString m_port;
    QString m_peer;
    QString m_error;
    QFile m_portHold;
    int m_peerFd = -1;
};
