#include "app/HandOverLine.h"

#include "platform/TextCodec.h"

namespace {

bool IsKeyCharacter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
           c == QLatin1Char('_') || c == QLatin1Char('-');
}

} // namespace

QByteArray HandOverLine::HandleFileBytes(const QString& server) {
    return server.toUtf8() + "\r\n";
}

namespace {

// The handle file's first line, "" when the file is too long or the line is
// not UTF-8.
QString FirstLine(const QByteArray& bytes) {
    if (bytes.size() > HandOverLine::MaxHandleFileBytes)
        return {};
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    const QByteArray first = bytes.left(end);
    if (!TextCodec::IsValidUtf8(first))
        return {};
    return QString::fromUtf8(first);
}

} // namespace

QString HandOverLine::ServerFromHandleFile(const QByteArray& bytes, const QString& ownKey) {
    const QString server = FirstLine(bytes);
    // A key alone (as older versions wrote) must be this folder's: a copy of
    // the folder holds the handle file of the folder it was copied from.
    if (!server.startsWith(QLatin1Char('/'))) {
        const QString key = KeyFromHandleFile(bytes);
        return key == ownKey ? key : QString();
    }
    const QString ending = QLatin1Char('/') + ownKey;
    // A path of ".." steps could still end in the key; the server's own path
    // never holds one.
    if (ownKey.isEmpty() || !server.endsWith(ending) || server.contains(QLatin1String("/../")) ||
        server.contains(QLatin1String("/./")) || server.contains(QLatin1String("//")) ||
        server.contains(QChar(0)))
        return {};
    return server;
}

QString HandOverLine::KeyFromHandleFile(const QByteArray& bytes) {
    const QString key = FirstLine(bytes);
    if (key.isEmpty() || key.size() > MaxKeyChars)
        return {};
    for (const QChar c : key)
        if (!IsKeyCharacter(c))
            return {};
    // "." and ".." would name the socket folder itself.
    if (key == QLatin1String(".") || key == QLatin1String(".."))
        return {};
    return key;
}

QByteArray HandOverLine::LineBytes(const QString& commandLine) {
    if (commandLine.isEmpty() || commandLine.contains(QLatin1Char('\n')) ||
        commandLine.contains(QLatin1Char('\r')) || commandLine.contains(QChar(0)))
        return {};
    const QByteArray bytes = commandLine.toUtf8();
    if (bytes.size() > MaxLineBytes)
        return {};
    return bytes + '\n';
}

HandOverLine::Reading HandOverLine::ReadLine(const QByteArray& received, QString* line) {
    const qsizetype end = received.indexOf('\n');
    // Room for the longest line and the CR that may end it.
    if (end < 0)
        return received.size() > MaxLineBytes + 1 ? Reading::Refused : Reading::Incomplete;
    QByteArray bytes = received.left(end);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    if (bytes.size() > MaxLineBytes || bytes.contains('\0') || bytes.contains('\r') ||
        !TextCodec::IsValidUtf8(bytes))
        return Reading::Refused;
    *line = QString::fromUtf8(bytes);
    return Reading::Complete;
}
