#include "verses/SpontTextHistory.h"

#include "platform/LongLines.h"
#include "platform/ProgramFolder.h"
#include "platform/RegularFileReader.h"
#include "platform/TextCodec.h"
#include "platform/TextFileWriter.h"

#include <algorithm>

namespace {

// The lines of a file, each without its line end (CR LF, CR or LF); a line
// end at the very end of the file opens no further line.
QStringList FileLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines << text.mid(start);
    return lines;
}

// The count of a count line: leading blanks skipped, then the digits; a
// line that does not start with a number, or a negative one, counts 0.
qint64 CountOf(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t')))
        ++i;
    if (i < line.size() && line.at(i) == QLatin1Char('+'))
        ++i;
    qint64 value = 0;
    for (; i < line.size() && line.at(i) >= QLatin1Char('0') && line.at(i) <= QLatin1Char('9'); ++i)
        value = qMin<qint64>(value * 10 + (line.at(i).unicode() - '0'), qint64(1) << 40);
    return value;
}

} // namespace

QString SpontTextHistory::FileName() {
    return ProgramFolder::File(QStringLiteral("SpontText.dat"));
}

QList<SpontTextHistory::Entry> SpontTextHistory::Parse(const QByteArray& bytes) {
    const QStringList lines = FileLines(TextCodec::Decode(bytes));
    QList<Entry> entries;
    qsizetype at = 0;
    while (entries.size() < Entries && at < lines.size()) {
        const qint64 count = CountOf(lines.at(at++));
        if (count > lines.size() - at)
            break;
        // An entry is read no longer than a box shows and the projector
        // pages: a pasted text of a million lines came back at every
        // opening of the list.
        entries << lines.mid(at, std::min<qint64>(count, ShownLineCount));
        at += count;
    }
    return entries;
}

QByteArray SpontTextHistory::Compose(const QList<Entry>& entries) {
    QString text;
    for (const Entry& entry : entries) {
        text += TextFileWriter::FormatNumber(qint64(entry.size())) + QStringLiteral("\r\n");
        for (const QString& line : entry)
            text += line + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

QList<SpontTextHistory::Entry> SpontTextHistory::Read(const QString& path) {
    const std::optional<QByteArray> bytes = RegularFileReader::Read(path, MaxFileBytes);
    return bytes ? Parse(*bytes) : QList<SpontTextHistory::Entry>();
}

SpontTextHistory::Entry SpontTextHistory::LinesOf(const QString& text) {
    if (text.isEmpty())
        return {};
    Entry lines = FileLines(text);
    // FileLines opens no line after a final line end; the history keeps it.
    if (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n')))
        lines << QString();
    return lines;
}

QList<SpontTextHistory::Entry> SpontTextHistory::Updated(const QList<Entry>& old,
                                                         const QString& text) {
    const Entry added = LinesOf(text);
    QList<Entry> entries{added};
    for (int i = 0; i < Entries && entries.size() < Entries; ++i) {
        const Entry entry = i < old.size() ? old.at(i) : Entry();
        if (entry != added)
            entries << entry;
    }
    return entries;
}

bool SpontTextHistory::Update(const QString& path, const QString& text, QString* error) {
    return TextFileWriter::WriteAtomically(path, Compose(Updated(Read(path), text)), error);
}

QString SpontTextHistory::ListText(const Entry& entry) {
    QString shown;
    for (const QString& line : entry)
        shown += line + QLatin1Char(' ');
    return shown;
}

QString SpontTextHistory::BoxText(const Entry& entry) {
    return entry.join(QStringLiteral("\r\n"));
}
