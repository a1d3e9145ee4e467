/*
 * Turns labelled song text into fields of a SongRecord. Parse brings the line ends to CR LF with
 * WithCrLf, cuts the text into lines with Paste and checks that a title and a part are named
 * somewhere. It then walks from label to label, picks the field by the label's first two
 * characters and writes straight into the caller's song as it goes. Lines are numbered from 1
 * throughout, so that 0 can mean "none".
 */
#include "songs/SongSelectText.h"

#include "core/PathsAndLines.h"
#include "platform/SettingsFileReader.h"
#include "songs/CCLIFileReader.h"
#include "songs/SongFileLayout.h"

#include <cmath>

namespace {
// Cuts the single-line fields only; the text of verses, choruses and bridges is not cut here.
constexpr int kTextLimit = 50;

// Lines 1 to n of the text, as CountLines and GetLine number them.
class Paste {
public:
    // Splits at each CR and drops the one LF behind it: "a" CR LF "b" CR LF gives three lines, the
    // last one empty. A CR alone ends a line too.
    explicit Paste(const QString& crLfText) {
        const QStringList parts = crLfText.split(QLatin1Char('\r'));
        for (qsizetype k = 0; k < parts.size(); ++k)
            m_lines.append(k > 0 && parts[k].startsWith(QLatin1Char('\n')) ? parts[k].mid(1)
                                                                           : parts[k]);
    }
    int Count() const { return int(m_lines.size()); }
    // k must be 1 to Count(); nothing checks it here, so callers test the bound first.
    const QString& Line(int k) const { return m_lines[k - 1]; }
    bool Empty(int k) const { return Line(k).isEmpty(); }

    // The first non-empty line from k on, stopping at line n; 0 when k is
    // past line n.
    int FirstFilled(int k) const {
        if (k > Count())
            return 0;
        // Ends on line n even when that line is empty, so a result other than 0 may still name an
        // empty line.
        while (k < Count() && Empty(k))
            ++k;
        return k;
    }

private:
    QStringList m_lines;
};

// The number after a part label's first blank; none or 0 counts as 1, a value
// too large for a part number as 0 (no part).
int PartNumber(const QString& label) {
    const qsizetype blank = label.indexOf(QLatin1Char(' '));
    // "Verse 2" gives 2. "Verse" has no blank, so the whole label is tried for a number. A
    // negative number is passed on and fails the caller's range test.
    const double value = SettingsFileReader::RoundHalfEven(
        SettingsFileReader::NumberAtStart(blank < 0 ? label : label.mid(blank + 1)));
    // Tested before the cast below, because converting a non-finite or far too large double to int
    // is undefined.
    if (!std::isfinite(value) || std::fabs(value) > 32767)
        return 0;
    return value == 0 ? 1 : int(value);
}

void CopyrightLine(const QString& line, SongRecord& song) {
    // "© Public Domain" names no year: all of it is the publisher.
    QString year;
    QString publisher;
    CCLIFileReader::SplitCopyright(line, &year, &publisher);
    if (year.isEmpty() && !publisher.isEmpty()) {
        song.SetField(SongFileLayout::Copyright, QString());
        song.SetField(SongFileLayout::Publisher, publisher.left(kTextLimit));
        return;
    }
    // Starts at 2 to pass the blank behind the sign. In "© 1998 Grace Music" the blank found is at
    // 6, so the year is mid(1, 5), trimmed to "1998", and the rest is "Grace Music".
    const qsizetype blank = line.indexOf(QLatin1Char(' '), 2);
    if (blank < 0) {
        song.SetField(SongFileLayout::Copyright, QString());
        return;
    }
    song.SetField(SongFileLayout::Copyright, line.mid(1, blank - 1).left(kTextLimit).trimmed());
    song.SetField(SongFileLayout::Publisher, line.mid(blank).left(kTextLimit).trimmed());
}
} // namespace

QString SongSelectText::WithCrLf(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype k = 0; k < text.size(); ++k) {
        // Only an LF without a CR before it gets one, so text already in CR LF comes out
        // unchanged. The test for k == 0 keeps the look back inside the text.
        if (text[k] == QLatin1Char('\n') && (k == 0 || text[k - 1] != QLatin1Char('\r')))
            out.append(QLatin1Char('\r'));
        out.append(text[k]);
    }
    return out;
}

SongSelectText::Outcome SongSelectText::Parse(const QString& text, SongRecord* song) {
    if (text.isEmpty())
        return NoText;
    const Paste paste(WithCrLf(text));
    bool title = false;
    bool part = false;
    for (int k = 1; k <= paste.Count(); ++k) {
        const QString& line = paste.Line(k);
        title = title || line.contains(QLatin1String("TITLE"), Qt::CaseInsensitive);
        part = part || line.contains(QLatin1String("VERSE"), Qt::CaseInsensitive) ||
               line.contains(QLatin1String("CHORUS"), Qt::CaseInsensitive) ||
               line.contains(QLatin1String("BRIDGE"), Qt::CaseInsensitive);
    }
    if (!title || !part)
        return NoLabels;

    // Fields are written at once, and part text is added to what its field already holds, so a
    // song passed in with verses keeps them.
    SongRecord& out = *song;
    const int n = paste.Count();
    int bridgeSlot = 1;
    int current = 1;
    while (current < n) {
        current = paste.FirstFilled(current);
        const QString& label = paste.Line(current);
        const QString kind = label.left(2);
        int field = -1;
        bool block = false;
        if (kind == QLatin1String("So") || kind == QLatin1String("Au")) {
            const int value = paste.FirstFilled(current + 1);
            if (value == 0)
                break;
            const QString text = paste.Line(value).left(kTextLimit);
            if (kind == QLatin1String("Au"))
                out.SetField(SongFileLayout::Author, text);
            else if (label.contains(QLatin1Char('#')))
                out.SetField(SongFileLayout::SongNumber, QLatin1Char(':') + text);
            else
                out.SetField(SongFileLayout::Title, text);
            current = value;
        } else if (kind == QLatin1String("Ve")) {
            // A number out of range leaves field at -1, but block is still set: the lines are read
            // past and not stored.
            const int number = PartNumber(label);
            if (number >= 1 && number <= SongFileLayout::Verses)
                field = SongFileLayout::Verse(number);
            block = true;
        } else if (kind == QLatin1String("Ch")) {
            const int number = PartNumber(label);
            if (number >= 1 && number <= SongFileLayout::Choruses)
                field = SongFileLayout::Chorus(number);
            block = true;
        } else if (kind == QLatin1String("Br") || kind == QLatin1String("Ta")) {
            // Slots go by order of appearance, whatever number the label has; blocks beyond the
            // last slot are read past.
            if (bridgeSlot <= SongFileLayout::Bridges)
                field = SongFileLayout::Bridge(bridgeSlot);
            ++bridgeSlot;
            block = true;
        } else if (kind == QString(QChar(0x00A9)) + QLatin1Char(' ')) {
            CopyrightLine(label, out);
        }
        if (block) {
            int k = paste.FirstFilled(current + 1);
            if (k == 0)
                break;
            // A second block of one part goes on a line of its own: the
            // stored part lost its final line end when it was tidied.
            QString lines = field >= 0 ? out.Text(field) : QString();
            if (!lines.isEmpty())
                lines += QStringLiteral("\r\n");
            for (; k <= n && !paste.Empty(k); ++k)
                lines += paste.Line(k) + QStringLiteral("\r\n");
            if (field >= 0)
                out.SetField(field, NoBlankLines(lines));
            current = k - 1;
        }
        // The rest of the block: labels must start blocks, so a label line
        // directly below a value goes with it.
        ++current;
        while (current <= n && !paste.Empty(current))
            ++current;
        if (current > n)
            break;
    }
    return Parsed;
}
