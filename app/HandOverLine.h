#pragma once

#include <QByteArray>
#include <QString>

// The bytes two instances of the program on one program folder exchange: the
// handle file "CHandle.dat", which names the running instance's hand-over
// server, and the one line a second instance sends that server, its command
// line. Both reach the reader from outside (another process, a file anyone
// of the user's programs can write), so they are read with a cap, as one
// line, and refused whole when they are not what this program writes.
class HandOverLine {
public:
    // A command line longer than this is not handed over (a queue file's
    // path is far shorter; the cap keeps a stray writer from filling the
    // running instance's memory).
    static constexpr int MaxLineBytes = 32768;
    // The handle file holds one short name; more is not ours.
    static constexpr int MaxHandleFileBytes = 1024;
    static constexpr int MaxKeyChars = 100;

    // The handle file's contents: the server's key or whole path, ended by
    // CR LF.
    static QByteArray HandleFileBytes(const QString& server);
    // The key the handle file names, "" when the bytes name none: an empty
    // or over-long file, bytes that are not UTF-8, or a name with anything
    // but letters, digits, ".", "_" and "-" (never a path: the name stays in
    // the folder the local sockets live in).
    static QString KeyFromHandleFile(const QByteArray& bytes);
    // The server to connect to: the whole path of a server when the path is
    // absolute and ends in the reader's own key, or the reader's own key
    // alone (as older versions wrote it). Any other path or key is refused,
    // so a stray handle file (or one copied with its folder from another)
    // cannot send the command line to some other program's socket. "" when
    // the bytes name no server.
    static QString ServerFromHandleFile(const QByteArray& bytes, const QString& ownKey);

    // The command line as it travels: its UTF-8 bytes ended by LF. Empty
    // when it cannot travel unchanged as one line: empty, holding a line
    // break or a NUL, or longer than the cap.
    static QByteArray LineBytes(const QString& commandLine);

    enum class Reading {
        Incomplete, // no line end yet: wait for more bytes
        Complete,   // *line holds the command line
        Refused,    // the bytes hold no command line this program would send
    };
    // Reads the bytes a connection has received so far. The line ends at the
    // first LF (a CR before it is dropped); bytes after it are ignored, as
    // each connection carries one line. An empty line is a start without a
    // command line.
    static Reading ReadLine(const QByteArray& received, QString* line);
};
