#include "app/SingleInstance.h"

#include "app/HandOverLine.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFileWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace {

// A connection that has not sent its line by then is dropped: a second
// instance sends at once, and a stuck peer must not hold the socket.
constexpr int ConnectionTimeoutMs = 5000;

bool& Claimed() {
    static bool claimed = false;
    return claimed;
}

QLocalServer*& Server() {
    static QLocalServer* server = nullptr;
    return server;
}

SingleInstance::LineReceiver& Receiver() {
    static SingleInstance::LineReceiver receiver;
    return receiver;
}

QStringList& Waiting() {
    static QStringList lines;
    return lines;
}

QString Key() {
    return SingleInstance::KeyFor(ProgramFolder::Path());
}

// Held while this instance owns the folder. It lives in the folder itself, so
// that every start on the folder meets it, however the folder is reached and
// whatever its temporary and runtime folders: the socket's place depends on
// those. Two starts within the same moment both find no server answering;
// only one gets the lock, so the other hands over instead of running as a
// second first instance. A lock left by a process that died is taken over
// (its process is gone).
std::unique_ptr<QLockFile>& Lock() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

} // namespace

QString SingleInstance::LockPath() {
    return ProgramFolder::File(QStringLiteral("Canticorama.lock"));
}

namespace {

void Deliver(const QString& line) {
    if (Receiver())
        Receiver()(line);
    else
        Waiting() << line;
}

void Close(QLocalSocket* socket) {
    socket->abort();
    socket->deleteLater();
}

// Reads one line from a connection, then closes it; the probe of
// OtherInstanceRunning connects and goes without a word.
void Serve(QLocalSocket* socket) {
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
        QByteArray received = socket->property("received").toByteArray();
        received += socket->read(HandOverLine::MaxLineBytes + 2 - received.size());
        QString line;
        switch (HandOverLine::ReadLine(received, &line)) {
        case HandOverLine::Reading::Incomplete:
            socket->setProperty("received", received);
            return;
        case HandOverLine::Reading::Complete:
            Deliver(line);
            break;
        case HandOverLine::Reading::Refused:
            break;
        }
        Close(socket);
    });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(ConnectionTimeoutMs, socket, [socket] { Close(socket); });
}

} // namespace

QString SingleInstance::KeyFor(const QString& programFolder) {
    // The folder as the file system knows it: a symbolic link to it, or a
    // path with "..", is the same folder and gets the same key.
    QString path = QFileInfo(programFolder).canonicalFilePath();
    if (path.isEmpty())
        path = QDir(programFolder).absolutePath();
    const QByteArray folder = path.toUtf8();
    return QStringLiteral("canticorama-") +
           QString::fromLatin1(
               QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(20));
}

bool SingleInstance::OtherInstanceRunning() {
    QLocalSocket socket;
    socket.connectToServer(Key());
    const bool answered = socket.waitForConnected(500);
    socket.abort();
    return answered;
}

bool SingleInstance::Claim() {
    if (Claimed())
        return true;
    // The lock lives in the folder; a first start makes it here, before the
    // folder is seeded.
    QDir().mkpath(ProgramFolder::Path());
    auto lock = std::make_unique<QLockFile>(SingleInstance::LockPath());
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        // Held by a running instance: this start hands over.
        if (lock->error() == QLockFile::LockFailedError)
            return false;
        // No lock can be made here: the program still runs; only two starts
        // in the same moment are not told apart.
        lock.reset();
    }
    auto* server = new QLocalServer;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(Key())) {
        // A socket left by an instance that crashed answers nobody: take it over.
        QLocalServer::removeServer(Key());
        if (!server->listen(Key())) {
            // The program runs all the same; later starts cannot reach it.
            qWarning("Canticorama: no hand-over socket (%s); a later start cannot pass its "
                     "command line to this one.",
                     qPrintable(server->errorString()));
            delete server;
            server = nullptr;
        }
    }
    if (server)
        QObject::connect(server, &QLocalServer::newConnection, server, [server] {
            while (QLocalSocket* socket = server->nextPendingConnection())
                Serve(socket);
        });
    Server() = server;
    Lock() = std::move(lock);
    Claimed() = true;
    return true;
}

void SingleInstance::Release() {
    delete Server();
    Server() = nullptr;
    Claimed() = false;
    Lock().reset();
    Receiver() = nullptr;
    Waiting().clear();
}

QString SingleInstance::HandleFilePath() {
    return ProgramFolder::File(QStringLiteral("CHandle.dat"));
}

bool SingleInstance::WriteHandleFile() {
    QString error;
    // The server's whole path: a later start with another temporary folder
    // looks for sockets elsewhere and finds this one only through the file.
    const QString server = Server() ? Server()->fullServerName() : Key();
    if (TextFileWriter::WriteAtomically(HandleFilePath(), HandOverLine::HandleFileBytes(server),
                                        &error))
        return true;
    qWarning("Canticorama: the handle file %s cannot be written (%s); a later start cannot pass "
             "its command line to this one.",
             qPrintable(QDir::toNativeSeparators(HandleFilePath())), qPrintable(error));
    return false;
}

void SingleInstance::SetLineReceiver(LineReceiver receiver) {
    Receiver() = std::move(receiver);
    if (!Receiver())
        return;
    const QStringList waiting = std::exchange(Waiting(), {});
    for (const QString& line : waiting)
        Receiver()(line);
}

bool SingleInstance::SendToRunningInstance(const QString& commandLine, QString* error,
                                           int timeoutMs) {
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QByteArray bytes = HandOverLine::LineBytes(commandLine);
    if (bytes.isEmpty())
        return fail(QStringLiteral("it is empty, holds a line break or is longer than %1 bytes")
                        .arg(HandOverLine::MaxLineBytes));
    const QString handleFile = QDir::toNativeSeparators(HandleFilePath());
    QFile file(HandleFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("the handle file %1 cannot be read (%2)")
                        .arg(handleFile, file.errorString()));
    const QString key =
        HandOverLine::ServerFromHandleFile(file.read(HandOverLine::MaxHandleFileBytes + 1), Key());
    file.close();
    if (key.isEmpty())
        return fail(QStringLiteral("the handle file %1 names no running instance").arg(handleFile));
    QLocalSocket socket;
    socket.connectToServer(key, QIODevice::WriteOnly);
    const auto noAnswer = [&] {
        return fail(
            QStringLiteral("the running instance does not answer (%1)").arg(socket.errorString()));
    };
    if (!socket.waitForConnected(timeoutMs))
        return noAnswer();
    if (socket.write(bytes) != bytes.size())
        return noAnswer();
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(timeoutMs))
            return noAnswer();
    socket.disconnectFromServer();
    return true;
}
