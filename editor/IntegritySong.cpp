/*
 * Turns one song of the Integrity database into the fields of a song record. Read gathers the
 * title, author, publisher and play order, then the lyrics, using PartField and PlayOrder to
 * translate the database's codes; Record copies the result into a SongRecord. Read works in two
 * stages: a lack found before the song object is built gives nullopt, while missing lyric columns
 * or rows found after it still give a song.
 */
#include "editor/IntegritySong.h"

#include "editor/IntegrityTables.h"
#include "platform/JetSource.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <algorithm>

namespace {
constexpr int kFieldLength = 50;

// Returns the first match, or null. The pointer leads into rows, so the list must outlive it and
// stay unchanged; Read keeps both of its lists in locals until it returns.
const QVariantList* FirstRow(const QList<QVariantList>& rows, int idField,
                             const IntegrityTables::SameIdAs& id) {
    for (const QVariantList& r : rows) {
        if (id(r.value(idField)))
            return &r;
    }
    return nullptr;
}
} // namespace

std::optional<IntegritySong> IntegritySong::Read(const JetSource& source, const QString& id) {
    const QString songs = QStringLiteral("SONGS");
    const QString misc = QStringLiteral("SONGS MISC");
    const QString lyrics = QStringLiteral("LYRICS");
    auto field = [&](const char* name, const QString& table) {
        return IntegrityTables::FindFieldIndex(source, QString::fromLatin1(name), table);
    };
    const int title = field("Title", songs);
    const int songId = field("ID", songs);
    const int author = field("Author", misc);
    const int copyright = field("Copyright", misc);
    const int miscId = field("ID", misc);
    const int pattern = field("Lyric Pattern", misc);
    if (title < 0 || songId < 0 || author < 0 || copyright < 0 || miscId < 0 || pattern < 0)
        return std::nullopt;
    // Only the table and its index are required at this point; the lyric columns are looked up
    // after the song has its header fields.
    if (!source.Fields(lyrics) || !source.Indexes(lyrics).contains(QStringLiteral("ID")))
        return std::nullopt;
    const std::optional<QList<QVariantList>> songRows = source.Rows(songs);
    const std::optional<QList<QVariantList>> miscRows = source.Rows(misc);
    if (!songRows || !miscRows)
        return std::nullopt;
    const IntegrityTables::SameIdAs wanted{QVariant(id)};
    const QVariantList* songRow = FirstRow(*songRows, songId, wanted);
    const QVariantList* miscRow = FirstRow(*miscRows, miscId, wanted);
    // Text turns a null title into an empty one, so both are refused; a title made of blanks
    // passes.
    if (!songRow || !miscRow || IntegrityTables::Text(songRow->value(title)).isEmpty())
        return std::nullopt;

    IntegritySong song;
    song.title = IntegrityTables::Text(songRow->value(title)).left(kFieldLength);
    song.author = IntegrityTables::Text(miscRow->value(author)).left(kFieldLength);
    song.publisher = IntegrityTables::Text(miscRow->value(copyright)).left(kFieldLength);
    song.playOrder = PlayOrder(IntegrityTables::Text(miscRow->value(pattern)));

    const int text = field("Lyrics", lyrics);
    const int code = field("CV", lyrics);
    const int lyricId = field("ID", lyrics);
    if (text < 0 || code < 0 || lyricId < 0)
        return song;
    // The rows of one song in the order of the index "ID" are its rows in
    // table order: the first row of a part is the first in the table.
    const std::optional<QList<QVariantList>> lyricRows = source.Rows(lyrics);
    if (!lyricRows)
        return song;
    for (const QVariantList& r : *lyricRows) {
        if (!wanted(r.value(lyricId)))
            continue;
        const int part = PartField(IntegrityTables::Text(r.value(code)));
        // Rows with an unknown part code are skipped, and of two "V1" rows the first keeps its
        // place.
        if (part >= 0 && !song.parts.contains(part))
            song.parts.insert(part, IntegrityTables::Text(r.value(text)));
    }
    return song;
}

SongRecord IntegritySong::Record() const {
    using L = SongFileLayout;
    SongRecord record;
    record.SetField(L::Title, title);
    record.SetField(L::Author, author);
    record.SetField(L::Publisher, publisher);
    record.SetField(L::PlayOrder, playOrder);
    // The map's keys are song field numbers already, so they go to SetField unchanged.
    for (auto it = parts.begin(); it != parts.end(); ++it)
        record.SetField(it.key(), it.value());
    return record;
}

// Reads a letter, optional blanks and a number, and ignores what follows the digits. "V 12" skips
// the blank, builds 1 and then 12, and gives verse 12; "V1x" gives verse 1; a bare "C" leaves the
// number at 0 and gives -1.
int IntegritySong::PartField(const QString& code) {
    if (code.isEmpty())
        return -1;
    qsizetype pos = 1;
    while (pos < code.size() && code.at(pos) == QLatin1Char(' '))
        ++pos;
    int number = 0;
    // isDigit also accepts digits of other scripts, for which subtracting '0' would give a wrong
    // value, hence the limit to ASCII.
    for (; pos < code.size() && code.at(pos).isDigit() && code.at(pos).unicode() < 128; ++pos) {
        number = number * 10 + (code.at(pos).unicode() - '0');
        // Giving up early keeps a long run of digits from overflowing the int.
        if (number > 1000)
            return -1;
    }
    const QChar kind = code.at(0);
    using L = SongFileLayout;
    if (kind == QLatin1Char('V') && number >= 1 && number <= L::Verses)
        return L::Verse(number);
    if (kind == QLatin1Char('C') && number >= 1 && number <= L::Choruses)
        return L::Chorus(number);
    if (kind == QLatin1Char('B') && number >= 1 && number <= L::Bridges)
        return L::Bridge(number);
    return -1;
}

QString IntegritySong::PlayOrder(const QString& pattern) {
    const QString upper = pattern.toUpper();
    if (upper.isEmpty() || upper.contains(QLatin1Char('T')))
        return {};
    // The order of the steps matters. Blanks must become line ends before the letters are spelt
    // out, because "Verse " itself brings in a blank. "V1, C1" turns into "V1 C1", then "V1" and
    // "C1" on two lines, then "Verse 1" and "Chorus 1". Two blanks in a row leave an empty line.
    QString order = upper;
    order.remove(QLatin1Char(','));
    order.replace(QLatin1Char(' '), QStringLiteral("\r\n"));
    order.replace(QLatin1Char('V'), QStringLiteral("Verse "));
    order.replace(QLatin1Char('C'), QStringLiteral("Chorus "));
    order.replace(QLatin1Char('B'), QStringLiteral("Bridge "));
    return order + QStringLiteral("\r\n");
}
