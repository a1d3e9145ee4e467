/*
 * Finds a passage's first verse in a version's table, copies verses from there on and lays them
 * out under a reference line. Run skips whole books by the verse totals of their chapter files,
 * then steps row by row, so the table's rows must stand in book order and agree with those totals.
 * The caller's clsBVerse does the wrapping, one verse at a time or the whole passage at once, and
 * its BibleVerseText is overwritten on the way.
 */
#include "verses/PassageSelect.h"

#include "core/PathsAndLines.h"
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "verses/BibleBooks.h"
#include "verses/BibleChapters.h"
#include "verses/BibleVersions.h"
#include "verses/clsBVerse.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

// A verse's place as numbers. Two places are equal only when all three parts are, which is how Run
// knows it has reached the To verse.
struct Place {
    int book = 0;
    int chapter = 0;
    int verse = 0;
    bool operator==(const Place&) const = default;
};

Place PlaceOf(const DbTable& table) {
    return {BibleBooks::LeadingNumber(table.Text(0)), BibleBooks::LeadingNumber(table.Text(2)),
            BibleBooks::LeadingNumber(table.Text(3))};
}

// One verse as the layout takes it: wrapped on its own line by the verse
// document when each verse gets a line, else after a plain line break.
QString VerseLine(const QString& line, const PassageSelect::Request& request, clsBVerse& verse) {
    // Not wrapped here: Run formats the reference and all verses together once the last one is
    // read.
    if (!request.newLineEachVerse)
        return CrLf + line;
    verse.BibleVerseText = line;
    verse.Format(request.mode);
    return verse.BibleVerseText;
}

} // namespace

QString PassageSelect::ReferenceLine(const Request& r) {
    QString line = r.fromBook + QLatin1Char(' ') + NoSpaces(r.fromChapter) + QLatin1Char(':') +
                   NoSpaces(r.fromVerse);
    // The To side starts at the widest part that differs: within one book, chapters 1 and 2 give "
    // - 2:3" without the book's name.
    if (r.fromBook != r.toBook)
        line += QStringLiteral(" - ") + r.toBook + QLatin1Char(' ') + NoSpaces(r.toChapter) +
                QLatin1Char(':') + NoSpaces(r.toVerse);
    else if (r.fromChapter != r.toChapter)
        line +=
            QStringLiteral(" - ") + NoSpaces(r.toChapter) + QLatin1Char(':') + NoSpaces(r.toVerse);
    else if (r.fromVerse != r.toVerse)
        line += QLatin1Char('-') + NoSpaces(r.toVerse);
    return line;
}

// "Genesis 1:1-5" becomes "Genesis 1_1to5", and "Genesis 1:1 - 2:3" becomes "Genesis 1_1 to 2_3".
QString PassageSelect::DefaultFileName(const QString& referenceLine) {
    QString name = referenceLine;
    name.replace(QLatin1Char(':'), QLatin1Char('_'));
    name.replace(QLatin1Char('-'), QStringLiteral("to"));
    return name;
}

bool PassageSelect::Run(const Request& r, clsBVerse& verse, QString* text, QString* error) {
    const Place from{BibleBooks::Number(r.fromBook), BibleBooks::LeadingNumber(r.fromChapter),
                     BibleBooks::LeadingNumber(r.fromVerse)};
    const Place to{BibleBooks::Number(r.toBook), BibleBooks::LeadingNumber(r.toChapter),
                   BibleBooks::LeadingNumber(r.toVerse)};
    const QString reference = ReferenceLine(r);
    const auto lacking = [&] {
        *error = QStringLiteral("The Bible version \"%1\" does not hold %2, or its files cannot "
                                "be read.")
                     .arg(FileNameOfPath(r.versionPath), reference);
        return false;
    };
    if (from.book == 0)
        return lacking();
    try {
        DbConnection db;
        db.Open(r.versionPath, DbConnection::ReadOnly);
        DbTable table(db, BibleVersions::TableName());
        int position = BibleVersions::FirstVerseRow;
        if (!table.MoveTo(position))
            return lacking();
        // Whole books are passed by their chapter files' verse totals,
        // without reading their rows.
        int book = 0;
        // For a passage in book 2, one pass adds book 1's total to position and lands on book 2's
        // first row. The book counter ends the search once no book is left to pass.
        while (PlaceOf(table).book != from.book) {
            if (++book > BibleBooks::Count())
                return lacking();
            const auto chapters = BibleChapters::Read(
                BibleChapters::PathOf(r.versionsFolder, BibleBooks::Name(book)));
            if (!chapters)
                return lacking();
            position += BibleChapters::TotalVerses(*chapters);
            if (!table.MoveTo(position))
                return lacking();
        }
        // Within the book, row by row to the chapter and then to the verse.
        while (PlaceOf(table).chapter != from.chapter || PlaceOf(table).verse != from.verse) {
            // Leaving the book ends the search, so a verse the chapter lacks cannot match the same
            // numbers in a later book.
            if (!table.MoveNext() || PlaceOf(table).book != from.book)
                return lacking();
        }

        const auto number = [&r](const Place& at, bool newChapter) {
            if (!r.includeVerseNumbers)
                return QString();
            // The chapter is written only where it changes: 1:31 followed by 2:1 gives "31)" and
            // then "2:1)".
            return (newChapter ? QString::number(at.chapter) + QLatin1Char(':') : QString()) +
                   QString::number(at.verse) + QLatin1Char(')');
        };
        QString result = reference;
        Place at = PlaceOf(table);
        result +=
            VerseLine(number(at, false) + table.Text(BibleVersions::VerseTextField), r, verse);
        // The limit of 50 further rows also ends the loop when no row equals the To place; the
        // verses read so far are kept.
        for (int counter = 0; at != to && counter < MostVerses - 1; ++counter) {
            if (!table.MoveNext())
                break;
            const Place next = PlaceOf(table);
            QString line = VerseLine(number(next, next.chapter != at.chapter) +
                                         table.Text(BibleVersions::VerseTextField),
                                     r, verse);
            // No blank line between verses, whatever the first-line space.
            if (r.newLineEachVerse && verse.Options.BibleFirstLineSpace)
                line.remove(0, 2);
            result += line;
            at = next;
        }
        if (!r.newLineEachVerse) {
            verse.BibleVerseText = result;
            verse.Format(r.mode);
            result = verse.BibleVerseText;
        }
        *text = result;
        return true;
    } catch (const DbError&) {
        return lacking();
    }
}
