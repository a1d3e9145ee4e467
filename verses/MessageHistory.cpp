/*
 * Keeps the messages shown last as lines of a text file. Update reads the file, puts the new
 * message first and writes the result back whole; Parse and Compose turn bytes into messages and
 * back.
 */
#include "verses/MessageHistory.h"

#include "platform/ProgramFolder.h"
#include "platform/RegularFileReader.h"
#include "platform/TextCodec.h"
#include "platform/TextFileWriter.h"

#include <QRegularExpression>

QString MessageHistory::FileName() {
    return ProgramFolder::File(QStringLiteral("Messages.dat"));
}

QStringList MessageHistory::Parse(const QByteArray& bytes) {
    // The two-character line end stands first, so that it counts as one end and gives no empty
    // line between.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = TextCodec::Decode(bytes).split(lineEnd);
    // The line end of the last line opens no further one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.mid(0, Entries);
}

QByteArray MessageHistory::Compose(const QStringList& messages) {
    QString text;
    // A message must hold no line end of its own, or it reads back as several entries.
    for (const QString& message : messages)
        text += message + QStringLiteral("\r\n");
    return text.toUtf8();
}

QStringList MessageHistory::Read(const QString& path) {
    const std::optional<QByteArray> bytes = RegularFileReader::Read(path, MaxFileBytes);
    return bytes ? Parse(*bytes) : QStringList();
}

// Old entries A, B, C with the message B give B, A, C.
QStringList MessageHistory::Updated(const QStringList& old, const QString& message) {
    QStringList messages{message};
    for (const QString& entry : old) {
        if (messages.size() >= Entries)
            break;
        if (entry != message)
            messages << entry;
    }
    return messages;
}

bool MessageHistory::Update(const QString& path, const QString& message, QString* error) {
    return TextFileWriter::WriteAtomically(path, Compose(Updated(Read(path), message)), error);
}
