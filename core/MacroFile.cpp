#include "core/MacroFile.h"

#include "platform/RegularFileReader.h"
#include "platform/SettingsFileReader.h"
#include "platform/TextFileWriter.h"

#include <climits>

namespace {

// A line the reader would cut, unwrap or trim goes in quotes, as the
// settings files write it: one that holds a comma (older readers stopped an
// item there), that stands in quotes of its own, or that starts with a blank
// (the reader drops leading blanks outside quotes, and an event that starts
// with one plays nothing). A byte order mark at the start of a file is
// dropped by the reader too, so an event starting with one is quoted as well.
QByteArray EventLine(const QString& event) {
    const QString bare = event.trimmed();
    const bool ownQuotes =
        bare.size() >= 2 && bare.startsWith(QLatin1Char('"')) && bare.endsWith(QLatin1Char('"'));
    const bool leadingBlank =
        !event.isEmpty() && (event.front() == QLatin1Char(' ') ||
                             event.front() == QLatin1Char('\t') || event.front() == QChar(0xFEFF));
    if (ownQuotes || leadingBlank || event.contains(QLatin1Char(',')))
        return '"' + event.toUtf8() + '"';
    return event.toUtf8();
}

} // namespace

QByteArray MacroFile::Bytes(const QStringList& events, const QList<qint32>& delays, int count) {
    QByteArray bytes;
    const int last = qMin(count, LastWritten);
    for (int i = 0; i <= last; ++i) {
        bytes += EventLine(events.value(i));
        bytes += "\r\n";
        // A number item: a blank before it when not negative, one after it.
        bytes += TextFileWriter::FormatNumber(qint64(delays.value(i))).toUtf8();
        bytes += " \r\n";
    }
    return bytes;
}

bool MacroFile::Save(const QString& path, const QStringList& events, const QList<qint32>& delays,
                     int count, QString* error) {
    return TextFileWriter::WriteAtomically(path, Bytes(events, delays, count), error);
}

std::optional<MacroFile::Contents> MacroFile::Parse(const QByteArray& bytes, QString* problem) {
    SettingsFileReader reader(bytes);
    Contents contents;
    int pairs = 0;
    while (!reader.AtEnd()) {
        const QString event = reader.ReadText();
        // A last pair without its number line has delay 0.
        qint64 delay = 0;
        if (!reader.AtEnd() && !reader.ReadInteger(&delay, INT_MIN, INT_MAX))
            delay = 0;
        ++pairs;
        if (pairs > Slots) {
            if (problem)
                *problem = QStringLiteral("The macro file holds more than %1 events.").arg(Slots);
            return std::nullopt;
        }
        contents.Events << event;
        contents.Delays << qint32(delay);
    }
    if (pairs == 0) {
        if (problem)
            *problem = QStringLiteral("The macro file holds no events.");
        return std::nullopt;
    }
    // The recorder's extra last pair is never played.
    contents.Events.removeLast();
    contents.Delays.removeLast();
    return contents;
}

std::optional<MacroFile::Contents> MacroFile::Read(const QString& path, QString* problem) {
    const std::optional<QByteArray> bytes = RegularFileReader::Read(path, MaxFileBytes, problem);
    if (!bytes)
        return std::nullopt;
    return Parse(*bytes, problem);
}
