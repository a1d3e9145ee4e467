#include "app/SingleInstance.h"

#include "platform/ProgramFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

QLocalServer*& Server() {
    static QLocalServer* server = nullptr;
    return server;
}

QString Key() {
    return SingleInstance::KeyFor(ProgramFolder::Path());
}

} // namespace

QString SingleInstance::KeyFor(const QString& programFolder) {
    const QByteArray folder = QDir(programFolder).absolutePath().toUtf8();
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
    if (Server())
        return true;
    auto* server = new QLocalServer;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(Key())) {
        // A socket left by an instance that crashed answers nobody: take it over.
        QLocalServer::removeServer(Key());
        if (!server->listen(Key())) {
            delete server;
            return false;
        }
    }
    Server() = server;
    return true;
}

void SingleInstance::Release() {
    delete Server();
    Server() = nullptr;
}
