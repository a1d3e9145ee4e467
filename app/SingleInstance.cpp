#include "app/SingleInstance.h"

#include "app/FolderLock.h"
#include "app/HandOverLine.h"
#include "core/WindowLookup.h"
#include "platform/HeldInput.h"
#include "platform/ProgramFolder.h"
#include "platform/RegularFileReader.h"
#include "platform/TextFileWriter.h"
#include "platform/X11WindowList.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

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
// whatever its temporary and runtime folders, and nothing outside the folder
// decides whether a start runs. Two starts within the same moment both try
// it; only one gets it, so the other hands over instead of running as a
// second first instance.
QString& LockProblemText() {
    static QString text;
    return text;
}

std::unique_ptr<FolderLock>& Lock() {
    static std::unique_ptr<FolderLock> lock;
    return lock;
}

// The private folder the socket lives in where the desktop gives no runtime
// folder; removed with the socket.
std::unique_ptr<QTemporaryDir>& OwnSocketFolder() {
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

// A folder in which only this user can make a socket: a folder of the user's
// own that nobody else may enter or write.
bool IsPrivateFolder(const QString& path) {
    struct stat info {};
    return QDir::isAbsolutePath(path) && ::lstat(QFile::encodeName(path).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Where the hand-over socket goes: the desktop's runtime folder for the user,
// else a private folder of the program's own in the temporary folder (a name
// nobody can take first). Never the shared temporary folder itself, where
// another user could listen at the socket's name first. The handle file
// names the socket's whole path, which later starts read.
QString SocketFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime))
        return QDir::cleanPath(runtime);
    OwnSocketFolder() =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/canticorama-XXXXXX"));
    return OwnSocketFolder()->isValid() ? OwnSocketFolder()->path() : QString();
}

// Whether the process at the other end of a local connection runs as this
// user: only this user's own programs may hand a command line over, and a
// later start hands its own only to this user's program.
bool PeerIsThisUser(qintptr descriptor) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return descriptor >= 0 &&
           ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

// A later start brings this instance's windows forward, as the user who
// started it again expects: only this instance's, never another program's or
// another copy's of the same titles.
void RaiseOwnWindows() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const std::pair<QString, short> wanted[] = {
        {QStringLiteral("Canticorama  Navigation"), MatchExact},
        {QStringLiteral("Canticorama  Editing queue:"), MatchPrefix},
        {QStringLiteral("Canticorama -"), MatchPrefix},
        {QStringLiteral("Canticorama  Add/Edit songs"), MatchPrefix}};
    for (const auto& [title, match] : wanted) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !TitleMatches(window->windowTitle(), title, match, true))
                continue;
            if (window->isMinimized())
                window->showNormal();
            window->raise();
            window->activateWindow();
            // A window manager heeds a request in a pager's name where it
            // would keep a program from taking the focus itself.
            if (x11)
                X11WindowList::Activate(quint32(window->winId()));
            break;
        }
    }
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
            RaiseOwnWindows();
            // An empty line only asks for the windows.
            if (!line.isEmpty())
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
    return FolderLock::HeldElsewhere(LockPath());
}

QString SingleInstance::LockProblem() {
    return LockProblemText();
}

bool SingleInstance::Claim() {
    if (Claimed())
        return true;
    LockProblemText().clear();
    // The lock lives in the folder; a first start makes it here, before the
    // folder is seeded.
    QDir().mkpath(ProgramFolder::Path());
    auto lock = std::make_unique<FolderLock>(SingleInstance::LockPath());
    switch (lock->TryLock()) {
    case FolderLock::State::Held:
        break;
    case FolderLock::State::HeldByOther:
        // Held by a running instance: this start hands over.
        return false;
    case FolderLock::State::Blocked:
        // Something in the lock's place would let a second start run beside
        // this one on the same files: the start stops and says why.
        LockProblemText() =
            QStringLiteral("Canticorama cannot start: %1 is in the place of its lock file, so it "
                           "cannot make sure that it runs only once on this folder. Remove %1 "
                           "and start Canticorama again.")
                .arg(QDir::toNativeSeparators(SingleInstance::LockPath()));
        return false;
    case FolderLock::State::Unavailable:
        // No lock can be made here: the program still runs; only two starts
        // in the same moment are not told apart.
        lock.reset();
        break;
    }
    const QString folder = SocketFolder();
    auto* server = new QLocalServer;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = folder + QLatin1Char('/') + Key();
    if (!folder.isEmpty() && !server->listen(path)) {
        // A socket left by an instance that crashed answers nobody: take it
        // over. The folder is the user's own, and the lock says no instance
        // of this folder runs.
        QLocalServer::removeServer(path);
        server->listen(path);
    }
    if (!server->isListening()) {
        // The program runs all the same; later starts cannot reach it.
        qWarning("Canticorama: no hand-over socket (%s); a later start cannot pass its "
                 "command line to this one.",
                 qPrintable(folder.isEmpty() ? QStringLiteral("no private folder for it")
                                             : server->errorString()));
        delete server;
        server = nullptr;
    }
    if (server) {
        // A later start's line waits while a box waits for its answer, as
        // in any wait of a step.
        HeldInput::StartsSteps(server);
        QObject::connect(server, &QLocalServer::newConnection, server, [server] {
            while (QLocalSocket* socket = server->nextPendingConnection()) {
                if (PeerIsThisUser(socket->socketDescriptor()))
                    Serve(socket);
                else
                    Close(socket);
            }
        });
    }
    Server() = server;
    Lock() = std::move(lock);
    Claimed() = true;
    return true;
}

QString SingleInstance::ServerPath() {
    return Server() ? Server()->fullServerName() : QString();
}

void SingleInstance::Release() {
    delete Server();
    Server() = nullptr;
    OwnSocketFolder().reset();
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
    // Without a command line an empty line asks for the windows alone.
    const QByteArray bytes =
        commandLine.isEmpty() ? QByteArray("\n") : HandOverLine::LineBytes(commandLine);
    if (bytes.isEmpty())
        return fail(QStringLiteral("it is empty, holds a line break or is longer than %1 bytes")
                        .arg(HandOverLine::MaxLineBytes));
    const QString handleFile = QDir::toNativeSeparators(HandleFilePath());
    // Its first bytes, of a regular file alone: a FIFO there would hold this
    // start for good.
    RegularFileReader file(HandleFilePath());
    QByteArray head;
    if (!file.Open(RegularFileReader::AnySize) ||
        !file.ReadSome(&head, HandOverLine::MaxHandleFileBytes + 1))
        return fail(QStringLiteral("the handle file %1 cannot be read (%2)")
                        .arg(handleFile, file.ErrorString()));
    file.Close();
    const QString key = HandOverLine::ServerFromHandleFile(head, Key());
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
    if (!PeerIsThisUser(socket.socketDescriptor()))
        return fail(QStringLiteral("the socket the handle file %1 names belongs to another user")
                        .arg(handleFile));
    if (socket.write(bytes) != bytes.size())
        return noAnswer();
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(timeoutMs))
            return noAnswer();
    socket.disconnectFromServer();
    return true;
}
