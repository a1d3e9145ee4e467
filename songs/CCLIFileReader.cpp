#include "songs/CCLIFileReader.h"

#include "core/PathsAndLines.h"
#include "platform/RegularFileReader.h"
#include "platform/SettingsFileReader.h"
#include "platform/TextCodec.h"
#include "songs/SongFileLayout.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kTextLimit = CCLIFileReader::TextLimit;
const QChar kCopyright(0x00A9);
using Cuts = QList<CCLIFileReader::Cut>;

// The file's lines as values; an index past the end reads as "no line".
class Lines {
public:
    explicit Lines(const QString& text) {
        SettingsFileReader reader = SettingsFileReader::FromText(text);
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

// A text file holds no control characters but its line ends, tabs, form
// feeds and the old end-of-file mark: anything else is a picture, a program,
// a word processor's file or random bytes.
bool IsText(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f' || u == 0x1A)
            continue;
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F))
            return false;
    }
    return true;
}

// SongSelect's .usr download: a settings file that starts with "[File]".
bool IsUsrFile(const QString& text) {
    const QString start = text.left(text.indexOf(QLatin1Char('\n'))).trimmed();
    return start.compare(QLatin1String("[File]"), Qt::CaseInsensitive) == 0;
}

bool IsSongNumberLine(const QString& line) {
    return line.size() > 11 && line.left(9).toUpper() == QLatin1String("CCLI SONG");
}

bool IsPublicDomain(const QString& line) {
    return line.startsWith(QLatin1String("Public Domain"), Qt::CaseInsensitive);
}

bool IsCopyrightLine(const QString& line) {
    return line.startsWith(kCopyright) || IsPublicDomain(line);
}

bool IsLicenceLine(const QString& line) {
    return line.startsWith(QLatin1String("CCLI License"), Qt::CaseInsensitive) ||
           line.startsWith(QLatin1String("CCLI Licence"), Qt::CaseInsensitive);
}

// The lines only a trailer holds: the song number, the copyright and the
// licence. A block ends at one even without an empty line before it.
bool IsTrailerMark(const QString& line) {
    return line.startsWith(kCopyright) || IsSongNumberLine(line) || IsLicenceLine(line);
}

// Where the body ends: at a line of the trailer, or at the author line
// repeated after the lyrics (the song's author, or SongSelect's list of
// authors split by "|").
bool StartsTrailer(const QString& line, const QString& author) {
    return IsTrailerMark(line) || IsPublicDomain(line) || (!author.isEmpty() && line == author) ||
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

// The words SongSelect heads a song's parts with (and those of the lyric
// files churches write in its layout, in a few languages): a file with none
// of them is no lyrics download.
bool IsKnownHeading(const Heading& heading) {
    static const QSet<QString> known = {
        // English, as SongSelect writes them.
        QStringLiteral("verse"), QStringLiteral("chorus"), QStringLiteral("bridge"),
        QStringLiteral("pre-chorus"), QStringLiteral("prechorus"), QStringLiteral("pre"),
        QStringLiteral("post-chorus"), QStringLiteral("tag"), QStringLiteral("intro"),
        QStringLiteral("outro"), QStringLiteral("ending"), QStringLiteral("interlude"),
        QStringLiteral("instrumental"), QStringLiteral("misc"), QStringLiteral("miscellaneous"),
        QStringLiteral("vamp"), QStringLiteral("refrain"), QStringLiteral("coda"),
        QStringLiteral("descant"), QStringLiteral("rap"), QStringLiteral("spoken"),
        QStringLiteral("turnaround"),
        // Spanish, Portuguese, German, French, Dutch, Korean.
        QStringLiteral("verso"), QStringLiteral("estrofa"), QStringLiteral("coro"),
        QStringLiteral("precoro"), QStringLiteral("puente"), QStringLiteral("refrão"),
        QStringLiteral("ponte"), QStringLiteral("strophe"), QStringLiteral("vers"),
        QStringLiteral("zwischenspiel"), QStringLiteral("couplet"), QStringLiteral("pont"),
        QStringLiteral("refrein"), QStringLiteral("brug"), QStringLiteral("절"),
        QStringLiteral("후렴"), QStringLiteral("브릿지")};
    // "Verse1" and "1절" as some files write them.
    QString word = heading.word;
    while (!word.isEmpty() && word.back().isDigit())
        word.chop(1);
    while (!word.isEmpty() && word.front().isDigit())
        word.remove(0, 1);
    return known.contains(word);
}

// The rest of the file from line, as the left-out list names it.
QString RestFrom(const QString& line) {
    constexpr qsizetype shown = 30;
    return QStringLiteral("everything from \"") + line.left(shown) +
           (line.size() > shown ? QStringLiteral("...") : QString()) + QStringLiteral("\" on");
}

// The publisher from the text after the copyright year: a final "(" (the
// start of a cut-off remark) dropped, blanks trimmed.
QString PublisherText(QString afterYear) {
    if (afterYear.endsWith(QLatin1Char('(')))
        afterYear.chop(1);
    return afterYear.trimmed();
}

// The field set to text cut to the size the song keeps; a cut is noted.
void SetCut(SongRecord& song, Cuts& cuts, int field, const QString& text) {
    song.SetField(field, text.left(kTextLimit));
    if (text.size() > kTextLimit)
        cuts.append({field, text.left(kTextLimit), {}});
}

// The writers of a line as SongSelect's layouts list them: " | ", " / ",
// ", " or " and " between two.
QStringList WritersOf(const QString& line) {
    static const QRegularExpression between(
        QStringLiteral(R"(\s*\|\s*|\s+/\s+|\s*,\s*|\s+and\s+)"));
    QStringList names = line.split(between);
    for (QString& name : names)
        name = name.trimmed();
    names.removeAll(QString());
    return names;
}

// The writers joined with ", " as far as they fit whole in the author
// field: a name is never cut unless the first alone is too long, and what
// did not fit is noted.
void SetWriters(SongRecord& song, Cuts& cuts, const QStringList& names) {
    QString kept;
    qsizetype fit = 0;
    for (; fit < names.size(); ++fit) {
        const QString joined =
            kept.isEmpty() ? names[fit] : kept + QStringLiteral(", ") + names[fit];
        if (joined.size() > kTextLimit)
            break;
        kept = joined;
    }
    const bool firstCut = fit == 0 && !names.isEmpty();
    if (firstCut) {
        kept = names.first().left(kTextLimit);
        fit = 1;
    }
    song.SetField(SongFileLayout::Author, kept);
    if (firstCut || fit < names.size())
        cuts.append({SongFileLayout::Author, kept, names.mid(fit)});
}

// "CCLI Song # 123", "CCLI Song #123", "CCLI Song No. 123": the number
// alone, without the label.
QString SongNumberOf(const QString& line) {
    static const QRegularExpression label(
        QStringLiteral(R"(^CCLI\s*Song\s*(?:#|No\.?|Number)?\s*:?\s*)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = label.match(line);
    const QString rest = match.hasMatch() ? line.mid(match.capturedEnd()) : line;
    return rest.trimmed().section(QLatin1Char(' '), 0, 0);
}

// The trailer, read a line at a time: the song number; the copyright year
// and publisher from the first copyright line (a second one names further
// publishers); and, when the file did not name them under the title or
// before the song number, the writers: on the line after the song number,
// on a line that splits them with " | ", or on the line after the copyright
// lines.
class Trailer {
public:
    Trailer(SongRecord& song, Cuts& cuts, bool writersWanted)
        : m_song(song), m_cuts(cuts), m_writersWanted(writersWanted) {}

    void Read(const QString& value) {
        const QString line = value.trimmed();
        if (line.isEmpty())
            return;
        const bool writersHere =
            m_writersNext || m_afterCopyright || line.contains(QLatin1String(" | "));
        m_writersNext = false;
        m_afterCopyright = false;
        if (IsSongNumberLine(line)) {
            const QString number = SongNumberOf(line);
            if (!number.isEmpty())
                m_song.SetField(SongFileLayout::SongNumber, QLatin1Char(':') + number);
            m_writersNext = m_writersWanted;
        } else if (IsCopyrightLine(line)) {
            if (!m_copyrightRead)
                ReadCopyright(line);
            m_copyrightRead = true;
            m_afterCopyright = m_writersWanted;
        } else if (writersHere && m_writersWanted && !IsLicenceLine(line) &&
                   !line.startsWith(QLatin1String("For use solely"), Qt::CaseInsensitive)) {
            SetWriters(m_song, m_cuts, WritersOf(line));
            m_writersWanted = false;
        }
    }

private:
    void ReadCopyright(const QString& line) {
        QString year;
        QString publisher;
        CCLIFileReader::SplitCopyright(line, &year, &publisher);
        m_song.SetField(SongFileLayout::Copyright, year);
        SetCut(m_song, m_cuts, SongFileLayout::Publisher, publisher);
    }

    SongRecord& m_song;
    Cuts& m_cuts;
    bool m_writersWanted;
    bool m_writersNext = false;
    bool m_afterCopyright = false;
    bool m_copyrightRead = false;
};

SongRecord ReadSong(const QString& text, CCLIFileReader::LeftOut& left, bool* knownHeading) {
    SongRecord song;
    Lines lines(text);
    if (lines.AtEnd())
        return song;
    SetCut(song, left.Cuts, SongFileLayout::Title, lines.Take());
    if (lines.AtEnd())
        return song;
    // SongSelect now leaves this line empty and lists the authors in the
    // trailer.
    const QString author = lines.Take();
    SetWriters(song, left.Cuts, WritersOf(author));
    lines.SkipEmpty();

    int bridges = 0;
    bool writersWanted = author.isEmpty();
    while (!lines.AtEnd() && !StartsTrailer(lines.Peek(), author)) {
        const QString line = lines.Take();
        const Heading heading = HeadingOf(line);
        const bool known = IsKnownHeading(heading);
        // The 2023 layout: the writers on the line straight before the song
        // number.
        if (!known && !lines.AtEnd() && IsSongNumberLine(lines.Peek())) {
            if (writersWanted)
                SetWriters(song, left.Cuts, WritersOf(line));
            writersWanted = false;
            break;
        }
        *knownHeading = *knownHeading || known;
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

    Trailer trailer(song, left.Cuts, writersWanted);
    while (!lines.AtEnd())
        trailer.Read(lines.Take());
    return song;
}
} // namespace

void CCLIFileReader::LeftOut::Add(const QString& heading) {
    if (Named.size() < MaxNamed)
        Named.append(heading.left(HeadingLength + 1));
    else
        ++Unnamed;
}

CCLIFileReader::Verdict CCLIFileReader::ReadFile(const QString& path, SongRecord* song,
                                                 LeftOut* leftOut) {
    const std::optional<QByteArray> contents = RegularFileReader::Read(path, MaxFileBytes);
    if (!contents)
        return Verdict::NotRead;
    return Read(*contents, song, leftOut);
}

CCLIFileReader::Verdict CCLIFileReader::Read(const QByteArray& contents, SongRecord* song,
                                             LeftOut* leftOut) {
    // A byte order mark decides the decoding: SongSelect writes UTF-16 too.
    const QString text = TextCodec::DecodeByMark(contents);
    if (!IsText(text))
        return Verdict::NotText;
    if (IsUsrFile(text))
        return Verdict::UsrFile;
    LeftOut unused;
    bool knownHeading = false;
    *song = ReadSong(text, leftOut ? *leftOut : unused, &knownHeading);
    if (!HasLyrics(*song))
        return Verdict::NoLyrics;
    return knownHeading ? Verdict::Song : Verdict::NoHeading;
}

SongRecord CCLIFileReader::Read(const QByteArray& contents, LeftOut* leftOut) {
    LeftOut unused;
    bool knownHeading = false;
    return ReadSong(TextCodec::DecodeByMark(contents), leftOut ? *leftOut : unused, &knownHeading);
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

void CCLIFileReader::SplitCopyright(const QString& line, QString* year, QString* publisher) {
    const QString text =
        line.trimmed().startsWith(kCopyright) ? line.trimmed().mid(1).trimmed() : line.trimmed();
    qsizetype wordEnd = text.indexOf(QLatin1Char(' '));
    if (wordEnd < 0)
        wordEnd = text.size();
    const QString first = text.left(wordEnd);
    const bool hasYear =
        std::any_of(first.begin(), first.end(), [](QChar c) { return c.isDigit(); });
    *year = hasYear ? first : QString();
    *publisher = PublisherText(hasYear ? text.mid(wordEnd + 1) : text);
}
