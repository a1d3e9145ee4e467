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

// The whole number after a heading word, 0 when there is none; false when it
// is too large to be one.
bool HeadingNumber(const QString& afterBlank, int* number) {
    const double value =
        SettingsFileReader::RoundHalfEven(SettingsFileReader::NumberAtStart(afterBlank));
    if (!std::isfinite(value) || std::fabs(value) > 32767)
        return false;
    *number = int(value);
    return true;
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

bool CCLIFileReader::ReadFile(const QString& path, SongRecord* song) {
    const std::optional<QByteArray> contents = RegularFileReader::Read(path, MaxFileBytes);
    if (!contents)
        return false;
    *song = Read(*contents);
    return true;
}

SongRecord CCLIFileReader::Read(const QByteArray& contents) {
    SongRecord song;
    Lines lines(contents);
    if (lines.AtEnd())
        return song;
    song.SetField(SongFileLayout::Title, lines.Take().left(kTextLimit));
    if (lines.AtEnd())
        return song;
    song.SetField(SongFileLayout::Author, lines.Take().left(kTextLimit));
    lines.SkipEmpty();

    int miscellaneous = 0;
    while (!lines.AtEnd()) {
        const QString heading = lines.Peek();
        const qsizetype blank = heading.indexOf(QLatin1Char(' '));
        if (blank < 0)
            return song;
        const QString word = heading.left(blank);
        const bool verse = word == QLatin1String("Verse");
        const bool chorus = word == QLatin1String("Chorus");
        const bool misc = word == QLatin1String("Miscellaneous");
        if (!verse && !chorus && !misc)
            break; // the trailer starts at this line
        lines.Take();
        int field = -1;
        if (misc) {
            ++miscellaneous;
            if (miscellaneous <= SongFileLayout::Bridges)
                field = SongFileLayout::Bridge(miscellaneous);
            lines.SkipEmpty();
            // A remark such as "(Repeat)" opens some of these blocks.
            if (!lines.AtEnd() && lines.Peek().startsWith(QLatin1Char('(')))
                lines.Take();
        } else {
            int number = 0;
            if (!HeadingNumber(heading.mid(blank + 1), &number))
                return song;
            if (verse && number >= 1 && number <= SongFileLayout::Verses)
                field = SongFileLayout::Verse(number);
            if (chorus && number >= 1 && number <= SongFileLayout::Choruses)
                field = SongFileLayout::Chorus(number);
            lines.SkipEmpty();
        }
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
