#include "platform/LongLines.h"

#include <QTextDocument>

#include <algorithm>

namespace {
bool EndsLine(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator;
}

// Embeddings and overrides (U+202A-U+202E), isolates (U+2066-U+2069) and
// the implicit marks (U+200E, U+200F, U+061C).
bool IsBidiControl(char16_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C;
}

// The visible stand-in for a control character, or the character itself:
// the Control Pictures block for C0 and DEL, the replacement character for
// C1, the newline symbol for the line and paragraph separators.
QChar Visible(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x20)
        return QChar(char16_t(0x2400 + u));
    if (u == 0x7F)
        return QChar(char16_t(0x2421));
    if (u >= 0x80 && u < 0xA0)
        return QChar::ReplacementCharacter;
    if (u == 0x2028 || u == 0x2029)
        return QChar(char16_t(0x2424));
    return c;
}

QStringList EachShown(const QStringList& texts, qsizetype max,
                      QString (*shape)(const QString&, qsizetype)) {
    QStringList shown;
    shown.reserve(texts.size());
    for (const QString& text : texts)
        shown << shape(text, max);
    return shown;
}

// The characters of a line with controls made visible and bidirectional
// controls dropped.
void AppendShown(QString& shown, QStringView line) {
    for (QChar c : line)
        if (!IsBidiControl(c.unicode()))
            shown += Visible(c);
}
} // namespace

QString LineStart(const QString& line, qsizetype max) {
    if (line.size() <= max)
        return line;
    qsizetype n = std::max<qsizetype>(max, 0);
    if (n > 0 && line[n - 1].isHighSurrogate())
        --n;
    return line.left(n);
}

QString CutLine(const QString& text, qsizetype max) {
    if (text.size() <= max)
        return text;
    return LineStart(text, max) + QChar(0x2026);
}

QString MiddleCut(const QString& text, qsizetype max) {
    if (text.size() <= max)
        return text;
    const qsizetype kept = std::max<qsizetype>(max - 1, 2);
    qsizetype from = text.size() - kept / 2;
    if (text[from].isLowSurrogate())
        ++from;
    return LineStart(text, kept - kept / 2) + QChar(0x2026) + text.mid(from);
}

QStringList CutLines(const QStringList& texts, qsizetype max) {
    return EachShown(texts, max, CutLine);
}

QString CutLongLines(const QString& text, qsizetype max) {
    QString shown;
    shown.reserve(std::min<qsizetype>(text.size(), 1 << 20));
    const QStringView all(text);
    qsizetype from = 0;
    while (from < all.size()) {
        qsizetype end = from;
        while (end < all.size() && !EndsLine(all[end]))
            ++end;
        if (end - from > max) {
            shown += LineStart(all.mid(from, max + 1).toString(), max);
            shown += QChar(0x2026);
        } else {
            shown += all.mid(from, end - from);
        }
        if (end < all.size())
            shown += all[end];
        from = end + 1;
    }
    return shown;
}

namespace {
// Where the first maxLines lines of a text end (CR LF one line end, as the
// projector pages), just past the last one's line end; -1 when the text has
// no more lines than that. The paragraph and line separators end a line too:
// a box breaks the line there, though the projector does not.
qsizetype EndOfLines(QStringView text, qsizetype maxLines) {
    if (text.isEmpty())
        return -1;
    if (maxLines <= 0)
        return 0;
    qsizetype lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!EndsLine(c) && c != QChar::LineSeparator)
            continue;
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        if (lines == maxLines)
            return i + 1;
        ++lines;
    }
    return -1;
}
} // namespace

bool MoreLinesThan(const QString& text, qsizetype maxLines) {
    return EndOfLines(text, maxLines) >= 0;
}

QString FirstLines(const QString& text, qsizetype maxLines) {
    qsizetype end = EndOfLines(text, maxLines);
    if (end < 0)
        return text;
    // Back over the line end that closes the last line kept (CR LF is one).
    if (end > 0 && text[end - 1] == QLatin1Char('\n') && end > 1 &&
        text[end - 2] == QLatin1Char('\r'))
        end -= 2;
    else if (end > 0)
        --end;
    return text.left(end);
}

QString CutLongLines(const QString& text, qsizetype max, qsizetype maxLines) {
    const qsizetype end = EndOfLines(text, maxLines);
    if (end < 0)
        return CutLongLines(text, max);
    return CutLongLines(text.left(end), max) + QChar(0x2026);
}

QString OneLine(const QString& text, qsizetype max) {
    const QString cut = CutLine(text, max);
    QString shown;
    shown.reserve(cut.size());
    AppendShown(shown, cut);
    return shown;
}

QStringList OneLines(const QStringList& texts, qsizetype max) {
    return EachShown(texts, max, OneLine);
}

QString ShownLines(const QString& text, qsizetype maxLine, qsizetype maxLines) {
    QString shown;
    const QStringView all(text);
    qsizetype from = 0;
    for (qsizetype lines = 0; from < all.size(); ++lines) {
        if (lines == maxLines) {
            shown += QChar(0x2026);
            break;
        }
        qsizetype end = from;
        while (end < all.size() && !EndsLine(all[end]))
            ++end;
        if (end - from > maxLine)
            AppendShown(shown, CutLine(all.mid(from, maxLine + 1).toString(), maxLine));
        else
            AppendShown(shown, all.mid(from, end - from));
        if (end < all.size()) {
            // CR LF ends one line.
            const bool pair = all[end] == QLatin1Char('\r') && end + 1 < all.size() &&
                              all[end + 1] == QLatin1Char('\n');
            shown += all.mid(end, pair ? 2 : 1);
            end += pair ? 1 : 0;
        }
        from = end + 1;
    }
    return shown;
}

QString OneLineAsMarkup(const QString& text, qsizetype max) {
    const QString line = OneLine(text, max);
    return line.isEmpty() ? line : Qt::convertFromPlainText(line);
}
