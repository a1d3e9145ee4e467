/*
 * Shortens text for display, counting UTF-16 units. LineStart makes the bare cut; CutLine and
 * CutLines add an ellipsis to a whole text that was cut, and CutLongLines does so line by line.
 */
#include "core/LongLines.h"

#include <algorithm>

namespace {
bool EndsLine(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator;
}
} // namespace

QString LineStart(const QString& line, qsizetype max) {
    if (line.size() <= max)
        return line;
    // A negative max counts as 0.
    qsizetype n = std::max<qsizetype>(max, 0);
    // With max 1 and a line that starts with an emoji, n drops to 0 and nothing is left.
    if (n > 0 && line[n - 1].isHighSurrogate())
        --n;
    return line.left(n);
}

QString CutLine(const QString& text, qsizetype max) {
    if (text.size() <= max)
        return text;
    return LineStart(text, max) + QChar(0x2026);
}

QStringList CutLines(const QStringList& texts, qsizetype max) {
    QStringList shown;
    shown.reserve(texts.size());
    for (const QString& text : texts)
        shown << CutLine(text, max);
    return shown;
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
            // One unit more than max is copied, so that LineStart still sees a line too long and
            // cuts it, without copying the rest of it.
            shown += LineStart(all.mid(from, max + 1).toString(), max);
            shown += QChar(0x2026);
        } else {
            shown += all.mid(from, end - from);
        }
        // The ending is kept as it was; CR LF counts as two endings with an empty line between.
        if (end < all.size())
            shown += all[end];
        from = end + 1;
    }
    return shown;
}
