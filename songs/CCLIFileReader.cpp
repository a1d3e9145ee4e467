#include "songs/CCLIFileReader.h"

#include "core/PathsAndLines.h"
#include "platform/RegularFileReader.h"
#include "platform/SettingsFileReader.h"
#include "platform/TextCodec.h"
#include "songs/SongFileLayout.h"

#include <QStringList>
#include <cmath>

namespace {
constexpr int kTextLimit = 50;
const QChar kCopyright(0x00A9);

// The file's lines as values; an index past the end reads as "no line".
// A byte order mark decides the decoding: SongSelect writes UTF-16 too.
class Lines {
public:
    explicit Lines(const QByteArray& contents) {
        SettingsFileReader reader = SettingsFileReader::FromText(TextCodec::DecodeByMark(contents));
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

bool IsSongNumberLine(const QString& line) {
    return line.size() > 11 && line.left(9).toUpper() == QLatin1String("CCLI SONG");
}

// The lines only a trailer holds: the song number, the copyright and the
// licence. A block ends at one even without an empty line before it.
bool IsTrailerMark(const QString& line) {
    return line.startsWith(kCopyright) || IsSongNumberLine(line) ||
           line.startsWith(QLatin1String("CCLI License"), Qt::CaseInsensitive) ||
           line.startsWith(QLatin1String("CCLI Licence"), Qt::CaseInsensitive);
}

// Where the body ends: at a line of the trailer, or at the author line
// repeated after the lyrics (the song's author, or SongSelect's list of
// authors split by "|").
bool StartsTrailer(const QString& line, const QString& author) {
    return IsTrailerMark(line) || (!author.isEmpty() && line == author) ||
           line.contains(QLatin1String(" | "));
}

// A block of lines up to the next empty line or the trailer.
bool InBlock(const Lines& lines) {
    return !lines.AtEnd() && !lines.Peek().isEmpty() && !IsTrailerMark(lines.Peek());
}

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
    while (InBlock(lines)) {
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

enum class BlockKind { Verse, Chorus, Bridge };

// A heading line as the reader takes it: its kind, its word in lower case
// and the text after the word (a verse or chorus number).
struct Heading {
    BlockKind kind = BlockKind::Bridge;
    QString word;
    QString rest;
};

// SongSelect's files name the parts of a song with a word, written in
// capitals or not, sometimes with a colon after it. Verses and choruses go
// by their number; every other word (bridge, pre-chorus, tag, intro, misc,
// refrain..., known or not) takes the song's bridges in turn.
Heading HeadingOf(const QString& line) {
    QString text = line.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    Heading heading;
    const QString lower = text.toLower();
    qsizetype wordEnd = lower.indexOf(QLatin1Char(' '));
    if (wordEnd < 0)
        wordEnd = lower.size();
    heading.word = lower.left(wordEnd);
    if (heading.word.endsWith(QLatin1Char(':')))
        heading.word.chop(1);
    heading.rest = text.mid(wordEnd);
    if (heading.word == QLatin1String("verse"))
        heading.kind = BlockKind::Verse;
    else if (heading.word == QLatin1String("chorus"))
        heading.kind = BlockKind::Chorus;
    return heading;
}

// The rest of the file from line, as the left-out list names it.
QString RestFrom(const QString& line) {
    constexpr qsizetype shown = 30;
    return QStringLiteral("everything from \"") + line.left(shown) +
           (line.size() > shown ? QStringLiteral("...") : QString()) + QStringLiteral("\" on");
}

// The authors as SongSelect lists them after the song number, "|" between
// two, joined with a comma as the song's author line lists them.
QString AuthorsOf(const QString& line) {
    QStringList names = line.split(QLatin1Char('|'));
    for (QString& name : names)
        name = name.trimmed();
    names.removeAll(QString());
    return names.join(QStringLiteral(", ")).left(kTextLimit);
}

// The trailer, read a line at a time: the song number, the authors (when the
// file did not name them under the title) on the line after it or on a line
// that splits them with " | ", and the
// year and publisher from the first copyright line (a second one names
// further publishers).
class Trailer {
public:
    explicit Trailer(SongRecord& song, bool authorsWanted)
        : m_song(song), m_authorsWanted(authorsWanted) {}

    // False when the copyright line cannot be split, which ends the reading.
    bool Read(const QString& line) {
        if ((m_authorsNext && !line.isEmpty()) || line.contains(QLatin1String(" | "))) {
            m_authorsNext = false;
            if (m_authorsWanted && !IsTrailerMark(line)) {
                m_song.SetField(SongFileLayout::Author, AuthorsOf(line));
                m_authorsWanted = false;
                return true;
            }
        }
        if (line.startsWith(kCopyright) && !m_copyrightRead) {
            const qsizetype first = line.indexOf(QLatin1Char(' '));
            const qsizetype afterYear = line.indexOf(QLatin1Char(' '), 2);
            if (first < 0 || afterYear < 0 || afterYear == first)
                return false;
            m_song.SetField(SongFileLayout::Copyright, line.mid(first + 1, afterYear - first - 1));
            m_song.SetField(SongFileLayout::Publisher,
                            CCLIFileReader::PublisherOf(line.mid(afterYear + 1)));
            m_copyrightRead = true;
        }
        if (IsSongNumberLine(line)) {
            const qsizetype blank = line.indexOf(QLatin1Char(' '), 11);
            m_song.SetField(SongFileLayout::SongNumber,
                            QLatin1Char(':') + (blank < 0 ? line : line.mid(blank + 1)));
            m_authorsNext = m_authorsWanted;
        }
        return true;
    }

private:
    SongRecord& m_song;
    bool m_authorsWanted;
    bool m_authorsNext = false;
    bool m_copyrightRead = false;
};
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
    // SongSelect now leaves this line empty and lists the authors after
    // the song number.
    const QString author = lines.Take();
    song.SetField(SongFileLayout::Author, author.left(kTextLimit));
    lines.SkipEmpty();

    int bridges = 0;
    while (!lines.AtEnd() && !StartsTrailer(lines.Peek(), author)) {
        const QString line = lines.Take();
        const Heading heading = HeadingOf(line);
        int number = 1;
        if (heading.kind != BlockKind::Bridge && !HeadingNumber(heading.rest, &number)) {
            left.Add(RestFrom(line));
            return song;
        }
        lines.SkipEmpty();
        // A remark such as "(Repeat)" opens some of the misc blocks.
        if (heading.word.startsWith(QLatin1String("misc")) && !lines.AtEnd() &&
            lines.Peek().startsWith(QLatin1Char('(')))
            lines.Take();
        // A block without a line is no loss and takes no bridge.
        const bool hasLines = InBlock(lines);
        int field = -1;
        if (heading.kind == BlockKind::Verse && number >= 1 && number <= SongFileLayout::Verses)
            field = SongFileLayout::Verse(number);
        if (heading.kind == BlockKind::Chorus && number >= 1 && number <= SongFileLayout::Choruses)
            field = SongFileLayout::Chorus(number);
        if (heading.kind == BlockKind::Bridge && hasLines && ++bridges <= SongFileLayout::Bridges)
            field = SongFileLayout::Bridge(bridges);
        if (field < 0 && hasLines)
            left.Add(line);
        ReadBlock(lines, song, field);
        lines.SkipEmpty();
    }

    Trailer trailer(song, author.isEmpty());
    while (!lines.AtEnd()) {
        if (!trailer.Read(lines.Take()))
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
