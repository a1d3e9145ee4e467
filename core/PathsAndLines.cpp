#include "core/PathsAndLines.h"

#include <QStringList>

namespace {
const QChar CR(13);
const QChar LF(10);

qsizetype lastSeparator(const QString& path) {
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}
} // namespace

QString StripExtension(const QString& path) {
    const qsizetype length = path.size();
    if (length <= 2)
        return {};
    // The scan runs back over the whole path, folder names included, and
    // stops at the first character.
    qsizetype i = length - 1;
    while (i > 0 && path[i] != QLatin1Char('.'))
        --i;
    if (i == 0)
        return path;
    return path.left(i);
}

QString FileNameOfPath(const QString& path) {
    return path.mid(lastSeparator(path) + 1);
}

QString ExtensionOfPath(const QString& path) {
    const QString name = FileNameOfPath(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    return name.mid(dot + 1);
}

int CountLines(const QString& text) {
    if (text.isEmpty())
        return 0;
    return 1 + int(text.count(CR));
}

QString GetLine(int n, const QString& text) {
    qsizetype pos = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype cr = text.indexOf(CR, pos);
        if (cr < 0)
            return {};
        pos = cr + 1;
    }
    // Past a CR the next character is the LF of the pair.
    if (n > 1)
        ++pos;
    if (pos > text.size())
        return {};
    qsizetype end = text.indexOf(CR, pos);
    if (end < 0)
        end = text.size();
    return text.mid(pos, end - pos);
}

bool IsSlashMarker(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

bool IsAngleMarker(QChar c) {
    return c == QLatin1Char('<') || c == QLatin1Char('>');
}

QString RemoveMarkerLines(const QString& text) {
    const qsizetype length = text.size();
    QString result;
    result.reserve(length);
    // Positions are from 0 here; a marker goes with its CR LF when at least
    // three characters follow it, so a marker line that ends the text stays.
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text[i];
        const bool marker = IsSlashMarker(c) || IsAngleMarker(c);
        if (marker && i + 1 < length - 2 && text[i + 1] == CR && (i == 0 || text[i - 1] == LF)) {
            i += 2;
            continue;
        }
        result.append(c);
    }
    return result;
}

bool ContainsColon(const QString& text) {
    return text.contains(QLatin1Char(':'));
}

QString EncodeForLine(const QString& text) {
    QString s = text;
    s.replace(CR, QLatin1Char('@'));
    s.replace(LF, QLatin1Char('&'));
    s.replace(QLatin1Char(','), QLatin1Char('*'));
    return s;
}

QString DecodeFromLine(const QString& text) {
    QString s = text;
    s.replace(QLatin1Char('@'), CR);
    s.replace(QLatin1Char('&'), LF);
    s.replace(QLatin1Char('*'), QLatin1Char(','));
    return s;
}

namespace {
QString TrimBlanks(const QString& line) {
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && line[start] == QLatin1Char(' '))
        ++start;
    while (end > start && line[end - 1] == QLatin1Char(' '))
        --end;
    return line.mid(start, end - start);
}
} // namespace

QString NoSpaces(const QString& text) {
    QStringList lines = LyricLines(text);
    for (QString& line : lines)
        line = TrimBlanks(line);
    return lines.join(QStringLiteral("\r\n"));
}

QString NoBlankLines(const QString& text) {
    QStringList lines = LyricLines(text);
    lines.removeAll(QString());
    return lines.join(QStringLiteral("\r\n"));
}

QStringList LyricLines(const QString& text, qsizetype maxLines) {
    QStringList lines;
    if (text.isEmpty())
        return lines;
    qsizetype pos = 0;
    while (lines.size() < maxLines) {
        const qsizetype cr = text.indexOf(CR, pos);
        lines << text.mid(pos, (cr < 0 ? text.size() : cr) - pos);
        if (cr < 0)
            break;
        pos = cr + 1;
        if (pos < text.size() && text[pos] == LF)
            ++pos;
    }
    return lines;
}

QStringList LyricLines(const QString& text) {
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(CR);
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (lines[i].startsWith(LF))
            lines[i].remove(0, 1);
    return lines;
}
