#include "projector/Pagination.h"

#include "core/PathsAndLines.h"
#include "platform/LongLines.h"

#include <cmath>

namespace {
const QString LineEnd = QStringLiteral("\r\n");
const QString BreakLine = QStringLiteral("/");

int NearestHalfEven(double v) {
    return int(std::nearbyint(v)); // the default rounding mode sends halves to even
}
} // namespace

PagingLimits SongPagingLimits(int preferredMaxLines, int preferredMinLines) {
    return {preferredMaxLines, preferredMinLines};
}

PagingLimits VersePagingLimits(int linesPerPage) {
    return {linesPerPage, linesPerPage <= 1 ? 1 : linesPerPage / 2};
}

QStringList SplitTextLines(const QString& text) {
    QStringList lines;
    if (text.isEmpty())
        return lines;
    const QChar* p = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = p[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && p[i + 1].unicode() == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}

bool IsBreakMarkerLine(const QString& line) {
    return line.size() == 1 && IsSlashMarker(line[0]);
}

bool IsKeepMarkerLine(const QString& line) {
    return line.size() == 1 && IsAngleMarker(line[0]);
}

void InsertBreakLine(int position, PieceList& lines) {
    lines.InsertItem(position, BreakLine);
    lines.SetCount(lines.Count() + 1);
}

bool RangeHasNoMarkers(int first, int last, const PieceList& lines) {
    for (int k = first; k <= last; ++k) {
        const QString& line = lines.Item(k);
        if (IsBreakMarkerLine(line) || IsKeepMarkerLine(line))
            return false;
    }
    return true;
}

namespace {
// Counts lines from start until a line that stops the walk or the list's last
// line (which is therefore never counted), leaving out the lines it skips.
int CountLinesUntil(int start, const PieceList& lines, bool (*stops)(const QString&),
                    bool (*skipped)(const QString&)) {
    int count = 0;
    for (int k = start;; ++k) {
        const QString& line = lines.Item(k);
        if (stops(line) || k >= lines.Count())
            return count;
        if (!skipped(line))
            ++count;
    }
}
} // namespace

int CountLinesToKeepMarker(int start, const PieceList& lines) {
    return CountLinesUntil(start, lines, IsKeepMarkerLine, IsBreakMarkerLine);
}

int CountLinesToBreakMarker(int start, const PieceList& lines) {
    return CountLinesUntil(start, lines, IsBreakMarkerLine, IsKeepMarkerLine);
}

std::optional<PieceList> SplitIntoPieces(const QString& text, int maxLines, int minLines) {
    // A maximum of 0 would never fill a screen and a negative one would show
    // a one-line text twice: one line a screen is the nearest sensible reading.
    const int max = maxLines < 1 ? 1 : maxLines;
    const int min = minLines;

    // Counted before splitting: a part of millions of short lines is refused
    // without making a string of each.
    if (MoreLinesThan(text, MaxPagedLines))
        return std::nullopt;
    const QStringList textLines = SplitTextLines(text);
    if (textLines.size() > MaxPagedLines)
        return std::nullopt;
    PieceList lines;
    for (int k = 0; k < textLines.size(); ++k)
        lines.SetItem(k + 1, textLines[k]);
    lines.SetCount(int(textLines.size()));

    PieceList screens;
    int j = 1;
    int n = 0;
    int s = 1;
    bool breakAfter = false;
    bool keep = false;
    bool skip = false;
    while (j <= lines.Count()) {
        const QString line = lines.Item(j);
        const bool keepMarker = IsKeepMarkerLine(line);
        const bool breakMarker = IsBreakMarkerLine(line);

        if (keepMarker) {
            keep = !keep;
            const int blockLength = CountLinesToKeepMarker(j + 1, lines);
            // An opening marker starts the block on a new screen when it
            // would not fit on this one; a closing marker ends a full screen.
            if (keep && n > 0 && n + blockLength > max)
                breakAfter = true;
            if (!keep && n >= max - 1)
                breakAfter = true;
        }
        if (breakMarker) {
            if (n > 0) {
                if (!keep)
                    breakAfter = true;
            } else if (n == 0) {
                n = -1; // a break at the top of a screen takes no place on it
            }
        }
        if (n == max - 1 && !keep)
            breakAfter = true;

        if (!breakAfter && !keep && n == 0) {
            // Line j opens a screen: balance the stretch that follows, so
            // that it does not end with a short screen.
            const int last = lines.Count();
            const int remaining = last - j + 1;
            if (remaining > max && remaining <= max + min && RangeHasNoMarkers(j, last, lines)) {
                const int position =
                    remaining < 2 * min ? j + min - 1 : NearestHalfEven(remaining / 2.0 + j);
                InsertBreakLine(position, lines);
            }
            const int toBreak = CountLinesToBreakMarker(j, lines);
            if (toBreak > max && toBreak < max + min)
                InsertBreakLine(NearestHalfEven(toBreak / 2.0 + j), lines);
            if (skip) {
                skip = false;
            } else {
                const int block = CountLinesToKeepMarker(j, lines);
                const int next = CountLinesToKeepMarker(j + block + 1, lines);
                if (block > max && block < max + min && block - max + next > max) {
                    InsertBreakLine(NearestHalfEven(block / 2.0 + j), lines);
                    skip = true;
                }
            }
        }

        if (!keepMarker && !breakMarker)
            screens.AppendToItem(s, line + LineEnd);
        if (j == lines.Count())
            breakAfter = true;
        if (breakAfter) {
            n = 0;
            ++s;
            breakAfter = false;
        } else {
            ++n;
        }
        ++j;
    }
    screens.SetCount(s - 1);
    return screens;
}
