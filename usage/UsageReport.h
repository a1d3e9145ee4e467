#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

class DbConnection;
struct UsageRows;

// The usage report of one song file over a period: for every song used in
// it, its title, CCLI song number and how often it was projected, printed and
// copied, most used first, as a text of fixed columns.
class UsageReport {
public:
    // The most songs one report lists.
    static constexpr int MaxSongs = 3000;
    // The widest the title column gets.
    static constexpr int MaxNameWidth = 20;

    struct Entry {
        QString title;
        // The song's CCLI number, -1 when it has none.
        qint32 ccli = -1;
        qint16 projected = 0;
        qint16 printed = 0;
        qint16 copied = 0;
        qint16 total = 0;
    };

    // Field 19 ("hymnal:ccli") of the first stored song of each title, read
    // once from "Song List" through db. Throws DbError.
    void ReadSongNumbers(DbConnection& db);
    void SetSongNumbers(QHash<QString, QVariant> numbers) { m_numbers = std::move(numbers); }

    // Counts the records dated from begin to end (both days included): a
    // record of a listed title adds to it; a new title takes a new entry, in
    // the order titles are first met, until MaxSongs are listed; a record of
    // a further title is left out and makes the report partial. An empty
    // title counts nowhere; "Copy to clipboard" counts as copied, "Printout"
    // as printed, any other kind (none included) as projected. False when the
    // records cannot be counted: a title or date without a value (or a date
    // that does not read), a count past 32767, or a record in the period
    // without a kind field; the entries are then cleared.
    bool Count(const UsageRows& rows, const QDate& begin, const QDate& end);
    // By total, highest first, with the exchange sort the report has always
    // used: songs of equal totals come out in its order, not the first-met one.
    void Sort();
    // The report text, every line ending in CR LF: the period, the heading
    // and one line for each entry used more than minUsed times.
    QString Text(const QDate& begin, const QDate& end, int minUsed) const;

    const std::vector<Entry>& Entries() const { return m_entries; }
    bool Partial() const { return m_partial; }
    // The longest title listed, in characters (not cut to MaxNameWidth).
    int NameWidth() const { return m_nameWidth; }
    void Clear();

    // A song's CCLI number from its song number field: the number the text
    // after the first ":" begins with (blanks skipped, 0 for none), rounded;
    // -1 without a ":". false when it is beyond 32 bits.
    static bool CCLINumberOf(const QVariant& songNumber, qint32* ccli);
    // The length of a text in characters (a character outside the 16-bit
    // range counts once).
    static int Characters(const QString& text);

private:
    bool AddEntry(const QString& title, int kind);

    std::vector<Entry> m_entries;
    QHash<QString, int> m_index;
    QHash<QString, QVariant> m_numbers;
    bool m_partial = false;
    int m_nameWidth = 0;
};
