#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The message history "Messages.dat": one message a line, newest first, at
// most ten. Each line is read whole, so a message that holds a comma or
// quotes comes back as it was typed.
class MessageHistory {
public:
    static constexpr int Entries = 10;
    // Ten one-line messages: a larger file is no history, and reads as none.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    static QString FileName();

    // The first ten lines of the bytes (empty ones too).
    static QStringList Parse(const QByteArray& bytes);
    static QByteArray Compose(const QStringList& messages);
    // The messages of the file; none when it is missing or cannot be read.
    static QStringList Read(const QString& path);

    // The history after message was shown: the message first, then the old
    // ones without any equal to it (letter case counts), cut to ten.
    static QStringList Updated(const QStringList& old, const QString& message);
    // Rewrites the file at path so (atomically); a missing file becomes one
    // holding the message. False with *error set when it could not be
    // written; the old file then stays as it was.
    static bool Update(const QString& path, const QString& message, QString* error = nullptr);
};
