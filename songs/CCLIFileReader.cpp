#include "songs/CCLIFileReader.h"

#include "core/PathsAndLines.h"
#include "platform/RegularFileReader.h"
#include "platform/SettingsFileReader.h"
#include "songs/SongFileLayout.h"

#include <QStringList>
#include <cmath>

namespace {
constexpr int kTextLimit = 50;
const QChar kCopyright(0x00A9);

// The file's lines as values; an index past the end reads as "no line".
class Lines {
public:
    explicit Lines(const QByteArray& contents) {
        SettingsFileReader reader(contents);
        while (!reader.AtEnd())
            m_values.append(reader.ReadText());
    }
    bool AtEnd() const { return m_next >= m_values.size(); }
    const QString& Peek() const { return m_values[m_next]; }
    QString Take() { return m_values[m_next++]; }
    void SkipEmpty() {
        while (!AtEnd() && Peek().isEmpty())
            ++m_next;
    }

private:
    QStringList m_values;
    qsizetype m_next = 0;
};

// A second block of one part goes on a line of its own: the stored part
// lost its final line end when it was tidied.
void AppendTo(SongRecord& song, int field, const QString& line) {
    QString text = song.Text(field);
    if (!text.isEmpty() && !text.endsWith(QLatin1String("\r\n")))
        text += QStringLiteral("\r\n");
    song.SetField(field, text + line + QStringLiteral("\r\n"));
}

// The block of lines up to the next empty line, appended to field (when it
// is one, else read and dropped) and tidied of empty lines and its final line
// end. A block cut short by the end of the file is tidied all the same.
void ReadBlock(Lines& lines, SongRecord& song, int field) {
    bool any = false;
    while (!lines.AtEnd() && !lines.Peek().isEmpty()) {
        const QString line = lines.Take();
        if (field >= 0) {
            AppendTo(song, field, line);
            any = true;
        }
    }
    if (any)
        song.SetField(field, NoBlankLines(song.Text(field)));
}

// The number at the start of the text after a heading word: 1 when the
// text starts with no number (an unnumbered "Chorus"); false when it is too
// large to be one.
bool HeadingNumber(const QString& afterWord, int* number) {
    const QString text = afterWord.trimmed();
    if (text.isEmpty() || !(text[0].isDigit() || text[0] == QLatin1Char('-') ||
                            text[0] == QLatin1Char('+') || text[0] == QLatin1Char('.'))) {
        *number = 1;
        return true;
    }
    const double value =
        SettingsFileReader::RoundHalfEven(SettingsFileReader::NumberAtStart(afterWord));
    if (!std::isfinite(value) || std::fabs(value) > 32767)
        return false;
    *number = int(value);
    return true;
}

enum class BlockKind { None, Verse, Chorus, Bridge };

// The kind of block a heading word opens. Song Select's files name the
// parts of a song with these words; all but verses and choruses take the
// song's bridges in turn.
BlockKind KindOf(const QString& word) {
    if (word == QLatin1String("Verse"))
        return BlockKind::Verse;
    if (word == QLatin1String("Chorus"))
        return BlockKind::Chorus;
    static const QStringList bridges = {
        QStringLiteral("Bridge"),        QStringLiteral("Pre-Chorus"), QStringLiteral("Tag"),
        QStringLiteral("Ending"),        QStringLiteral("Intro"),      QStringLiteral("Outro"),
        QStringLiteral("Interlude"),     QStringLiteral("Vamp"),       QStringLiteral("Misc"),
        QStringLiteral("Miscellaneous"),
    };
    return bridges.contains(word) ? BlockKind::Bridge : BlockKind::None;
}

// The rest of the file from line, as the left-out list names it.
QString RestFrom(const QString& line) {
    constexpr qsizetype shown = 30;
    return QStringLiteral("everything from \"") + line.left(shown) +
           (line.size() > shown ? QStringLiteral("...") : QString()) + QStringLiteral("\" on");
}

// One line of the trailer; false when a copyright line cannot be split, which
// ends the reading.
bool ReadTrailerLine(const QString& line, SongRecord& song) {
    if (line.startsWith(kCopyright)) {
        const qsizetype first = line.indexOf(QLatin1Char(' '));
        const qsizetype afterYear = line.indexOf(QLatin1Char(' '), 2);
        if (first < 0 || afterYear < 0 || afterYear == first)
            return false;
        song.SetField(SongFileLayout::Copyright, line.mid(first + 1, afterYear - first - 1));
        song.SetField(SongFileLayout::Publisher,
                      CCLIFileReader::PublisherOf(line.mid(afterYear + 1)));
    }
    if (line.size() > 11 && line.left(9).toUpper() == QLatin1String("CCLI SONG")) {
        const qsizetype blank = line.indexOf(QLatin1Char(' '), 11);
        song.SetField(SongFileLayout::SongNumber,
                      QLatin1Char(':') + (blank < 0 ? line : line.mid(blank + 1)));
    }
    return true;
}
} // namespace

void CCLIFileReader::LeftOut::Add(const QString& heading) {
    if (Named.size() < MaxNamed)
        Named.append(heading.left(HeadingLength + 1));
    else
        ++Unnamed;
}

bool CCLIFileReader::ReadFile(const QString& path, SongRecord* song, LeftOut* leftOut) {
    const std::optional<QByteArray> contents = RegularFileReader::Read(path, MaxFileBytes);
    if (!contents)
        return false;
    *song = Read(*contents, leftOut);
    return true;
}

SongRecord CCLIFileReader::Read(const QByteArray& contents, LeftOut* leftOut) {
    LeftOut unused;
    LeftOut& left = leftOut ? *leftOut : unused;
    SongRecord song;
    Lines lines(contents);
    if (lines.AtEnd())
        return song;
    song.SetField(SongFileLayout::Title, lines.Take().left(kTextLimit));
    if (lines.AtEnd())
        return song;
    song.SetField(SongFileLayout::Author, lines.Take().left(kTextLimit));
    lines.SkipEmpty();

    int bridges = 0;
    while (!lines.AtEnd()) {
        const QString heading = lines.Peek();
        const qsizetype blank = heading.indexOf(QLatin1Char(' '));
        const BlockKind kind = KindOf(blank < 0 ? heading : heading.left(blank));
        if (kind == BlockKind::None) {
            if (blank >= 0)
                break; // the trailer starts at this line
            // No heading and no trailer: the reading ends here.
            left.Add(RestFrom(heading));
            return song;
        }
        int number = 1;
        if (blank >= 0 && kind != BlockKind::Bridge &&
            !HeadingNumber(heading.mid(blank + 1), &number)) {
            left.Add(RestFrom(heading));
            return song;
        }
        lines.Take();
        int field = -1;
        if (kind == BlockKind::Verse && number >= 1 && number <= SongFileLayout::Verses)
            field = SongFileLayout::Verse(number);
        if (kind == BlockKind::Chorus && number >= 1 && number <= SongFileLayout::Choruses)
            field = SongFileLayout::Chorus(number);
        if (kind == BlockKind::Bridge && ++bridges <= SongFileLayout::Bridges)
            field = SongFileLayout::Bridge(bridges);
        lines.SkipEmpty();
        // A remark such as "(Repeat)" opens some of the misc blocks.
        if (heading.startsWith(QLatin1String("Misc")) && !lines.AtEnd() &&
            lines.Peek().startsWith(QLatin1Char('(')))
            lines.Take();
        // A block without a line is no loss.
        if (field < 0 && !lines.AtEnd() && !lines.Peek().isEmpty())
            left.Add(heading);
        ReadBlock(lines, song, field);
        lines.SkipEmpty();
    }

    while (!lines.AtEnd()) {
        if (!ReadTrailerLine(lines.Take(), song))
            break;
    }
    return song;
}

bool CCLIFileReader::HasLyrics(const SongRecord& song) {
    for (int n = 1; n <= SongFileLayout::Verses; ++n) {
        if (!song.Text(SongFileLayout::Verse(n)).isEmpty())
            return true;
    }
    for (int n = 1; n <= SongFileLayout::Choruses; ++n) {
        if (!song.Text(SongFileLayout::Chorus(n)).isEmpty() ||
            !song.Text(SongFileLayout::Bridge(n)).isEmpty())
            return true;
    }
    return false;
}

QString CCLIFileReader::PublisherOf(const QString& afterYear) {
    QString publisher = afterYear;
    if (publisher.endsWith(QLatin1Char('(')))
        publisher.chop(1);
    return publisher.trimmed().left(kTextLimit);
}
