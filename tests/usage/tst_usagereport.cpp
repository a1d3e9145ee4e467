/*
 * Checks the song usage report from stored records to finished text, along with the helpers that
 * read dates, CCLI numbers and a bounded number of rows. The report tests build a list of uses,
 * turn it into sorted UsageRows and hand these to a UsageReport, where Count has to come before
 * Sort and Sort before Text. Song numbers are set before Count. The default locale is shared
 * state: it is US English for the whole run, and the one test that changes it puts it back. Apart
 * from rowsReadBounded, which stores and reads a real file, the tests work in memory.
 */
#include "tests/usage/UsageFiles.h"
#include "usage/UsageDates.h"
#include "usage/UsageReport.h"
#include "usage/UsageRows.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {
// One usage record as it would come from the file. The fields are variants because the tests also
// need Null titles, dates and kinds, which are not the same as empty strings.
struct Use {
    QVariant title;
    QVariant date;
    QVariant kind = QStringLiteral("Projection");
};
using Uses = QList<Use>;
using Numbers = QHash<QString, QVariant>;

const QDate Begin(2004, 1, 1);
const QDate End(2004, 12, 31);

Use On(const QString& title, const QString& date = QStringLiteral("2004-06-01"),
       const QVariant& kind = QStringLiteral("Projection")) {
    return {title, date, kind};
}

// The rows in the "Song name" order the file gives them: by title without
// regard to case, equal titles as listed.
UsageRows Rows(Uses uses, bool withKinds = true) {
    // The sort has to be stable: Amen, AMEN and amen compare equal here, and the expected lines
    // rely on their listed order. A Null title turns into an empty string and so comes first.
    std::stable_sort(uses.begin(), uses.end(), [](const Use& a, const Use& b) {
        return a.title.toString().compare(b.title.toString(), Qt::CaseInsensitive) < 0;
    });
    UsageRows rows;
    rows.hasDates = true;
    rows.hasKinds = withKinds;
    for (const Use& use : uses) {
        rows.titles << use.title;
        rows.dates << use.date;
        if (withKinds)
            rows.kinds << use.kind;
    }
    return rows;
}

// The report's lines after the period line and the heading.
QStringList Body(const QString& text) {
    // The text ends in a line break, so the split gives an empty last piece. Four pieces come
    // before the songs and that one after them, hence five less: a report with one song splits
    // into 6 pieces and mid(4, 1) keeps its line. With no songs there are 5 pieces and the result
    // is empty.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    return lines.mid(4, lines.size() - 5);
}

// Appends the same use several times, dated inside the period. An invalid kind means Projection
// here, so a record with a Null kind has to be made with On or Use instead.
QString Repeated(const QString& title, int uses, Uses* into, const QVariant& kind = {}) {
    for (int i = 0; i < uses; ++i)
        into->append(On(title, QStringLiteral("2004-06-01"),
                        kind.isValid() ? kind : QVariant(QStringLiteral("Projection"))));
    return title;
}
} // namespace

Q_DECLARE_METATYPE(Use)

class UsageReportTest : public QObject {
    Q_OBJECT
private slots:
    // QTest runs these private slots as tests, initTestCase before the others. A slot ending in
    // _data fills the table for the slot it is named after, so the two names have to change
    // together.
    void initTestCase();
    void exampleReport();
    void linesOfTheReport_data();
    void linesOfTheReport();
    void equalTotalsComeInTheExchangeSortsOrder();
    void theCapStopsOnlyNewSongs_data();
    void theCapStopsOnlyNewSongs();
    void recordsThatCannotBeCounted_data();
    void recordsThatCannotBeCounted();
    void ccliNumbers_data();
    void ccliNumbers();
    void periodDates_data();
    void periodDates();
    void storedDates_data();
    void storedDates();
    void rowsReadBounded_data();
    void rowsReadBounded();
};

void UsageReportTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void UsageReportTest::exampleReport() {
    // Three songs met in the order shown last, middle, first.
    Uses uses;
    // The totals are 2 for the hymn (one projection, one copy), 2 for Morning Light and 4 for
    // River of Peace (three projections, one printout). Sorting exchanges the first and the last
    // song, which leaves the tied hymn behind Morning Light.
    Repeated(QStringLiteral("Hymn of the Harvest Moon"), 1, &uses);
    Repeated(QStringLiteral("Hymn of the Harvest Moon"), 1, &uses,
             QStringLiteral("Copy to clipboard"));
    Repeated(QStringLiteral("Morning Light"), 2, &uses);
    Repeated(QStringLiteral("River of Peace"), 3, &uses);
    Repeated(QStringLiteral("River of Peace"), 1, &uses, QStringLiteral("Printout"));
    UsageReport report;
    report.SetSongNumbers({{QStringLiteral("River of Peace"), QStringLiteral("12:123")},
                           {QStringLiteral("Morning Light"), QStringLiteral("7")},
                           {QStringLiteral("Hymn of the Harvest Moon"), QStringLiteral("3:567")}});
    QVERIFY(report.Count(Rows(uses), Begin, End));
    report.Sort();
    QCOMPARE(report.Text(Begin, End, 0), UsageFiles::ExampleReport());
}

void UsageReportTest::linesOfTheReport_data() {
    QTest::addColumn<Uses>("uses");
    QTest::addColumn<Numbers>("numbers");
    QTest::addColumn<int>("minUsed");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("lines");
    // The song column is as wide as the longest title, up to 20, but the heading needs at least 5
    // for its own word. Here that word is padded with 15 blanks to 20; in the next heading it
    // needs none. Blanks matter, because whole lines are compared.
    const QString wide = QStringLiteral("Song:               CCLI#:  Projected:  Printed:  "
                                        "Copy/paste:     Total:");
    const QString five =
        QStringLiteral("Song:CCLI#:  Projected:  Printed:  Copy/paste:     Total:");

    // Printout and Copy to clipboard have columns of their own, while Rehearsal and a Null kind
    // fall in with the projections: 3 + 1 + 1 = 5.
    QTest::newRow("kinds: Projection, another word and none project; five copies count once")
        << Uses{On("Ab", "2004-06-01", "Projection"), On("Ab", "2004-06-01", "Rehearsal"),
                On("Ab", "2004-06-01", QVariant()), On("Ab", "2004-06-01", "Printout"),
                On("Ab", "2004-06-01", "Copy to clipboard")}
        << Numbers{} << 0 << five
        << QStringList{"Ab  -       3           1          1             5"};
    // A dash stands for two results that ccliNumbers keeps apart: -1 when there is no colon or no
    // song, and 0 when nothing follows the colon.
    QTest::newRow("song numbers 125, 125:, 125: 4567, 125:4567 and no song")
        << Uses{On("Aaaaa"), On("Bbbbb"), On("Ccccc"), On("Ddddd"), On("Eeeee")}
        << Numbers{{"Aaaaa", "125"},
                   {"Bbbbb", "125:"},
                   {"Ccccc", "125: 4567"},
                   {"Ddddd", "125:4567"}}
        << 0 << five
        << QStringList{"Aaaaa  -       1           0          0             1",
                       "Bbbbb  -       1           0          0             1",
                       "Ccccc 4567     1           0          0             1",
                       "Ddddd 4567     1           0          0             1",
                       "Eeeee  -       1           0          0             1"};
    QTest::newRow("a title of 25 characters is cut to 20")
        << Uses{On("Twenty-five characters!!!"), On("Short")} << Numbers{} << 0 << wide
        << QStringList{"Short                 -       1           0          0             1",
                       "Twenty-five characte  -       1           0          0             1"};
    QTest::newRow("titles under 6 characters: W is the longest")
        << Uses{On("Abc"), On("Abcd")} << Numbers{} << 0
        << QStringLiteral("Song:CCLI#:  Projected:  Printed:  Copy/paste:     Total:")
        << QStringList{"Abc   -       1           0          0             1",
                       "Abcd  -       1           0          0             1"};
    // The first 20 characters end after "à l". In UTF-8 they take 22 bytes, since ë and à need two
    // each, so cutting or padding by bytes would shift the columns.
    QTest::newRow("characters, not bytes, make the width")
        << Uses{On(QStringLiteral("Cantique de Noël à l'église")), On("Ab")} << Numbers{} << 0
        << wide
        << QStringList{"Ab                    -       1           0          0             1",
                       QStringLiteral("Cantique de Noël à l  -       1           0          0"
                                      "             1")};
    // A song is listed when its total is greater than the minimum, so with 2 a song used twice is
    // left out. The heading is written even when no song line follows.
    QTest::newRow("minimum 2: only the period line and the heading")
        << Uses{On("Once"), On("Twice"), On("Twice")} << Numbers{} << 2 << five << QStringList{};
    QTest::newRow("minimum 2 leaves out songs used once or twice")
        << Uses{On("Once"), On("Twice"), On("Twice"), On("Thrice"), On("Thrice"), On("Thrice")}
        << Numbers{} << 2
        << QStringLiteral("Song: CCLI#:  Projected:  Printed:  Copy/paste:     Total:")
        << QStringList{"Thrice  -       3           0          0             3"};
    // The time of day is dropped before the comparison. Taken as a moment, 23:59:59 on the last
    // day would lie after the period's end; here it is the third use that counts.
    QTest::newRow("the first and last day of the period count, the days around them not")
        << Uses{On("Edge", "2004-01-01"), On("Edge", "2004-12-31"), On("Edge", "2003-12-31"),
                On("Edge", "2005-01-01"), On("Edge", "2004-12-31T23:59:59")}
        << Numbers{} << 0 << five
        << QStringList{"Edge  -       3           0          0             3"};
    QTest::newRow("titles differing in case are two songs")
        << Uses{On("Amen"), On("AMEN"), On("amen")} << Numbers{} << 0 << five
        << QStringList{"Amen  -       1           0          0             1",
                       "AMEN  -       1           0          0             1",
                       "amen  -       1           0          0             1"};
    // An empty title is passed over and the count goes on, whereas a Null title in the period
    // makes Count fail.
    QTest::newRow("an empty title counts nowhere")
        << Uses{On(""), On(""), On("Solo")} << Numbers{} << 0 << five
        << QStringList{"Solo  -       1           0          0             1"};
    // A shorter number is padded to 9 places, as 4567 with 5 blanks. Nine digits fill all of them,
    // so a blank is added and the later columns move right by one.
    QTest::newRow("the CCLI number comes from the exact title, nine digits widen the column")
        << Uses{On("Grace")} << Numbers{{"Grace", "1:123456789"}, {"grace", "1:55"}} << 0 << five
        << QStringList{"Grace 123456789 1           0          0             1"};
}

void UsageReportTest::linesOfTheReport() {
    QFETCH(Uses, uses);
    QFETCH(Numbers, numbers);
    QFETCH(int, minUsed);
    QFETCH(QString, heading);
    QFETCH(QStringList, lines);
    UsageReport report;
    report.SetSongNumbers(numbers);
    QVERIFY(report.Count(Rows(uses), Begin, End));
    report.Sort();
    const QString text = report.Text(Begin, End, minUsed);
    // The heading is the third piece of the text. If the text is shorter, value gives an empty
    // string, so the comparison fails without reading past the end.
    QCOMPARE(text.split(QStringLiteral("\r\n")).value(2), heading);
    QCOMPARE(Body(text), lines);
    QVERIFY(!report.Partial());
}

void UsageReportTest::equalTotalsComeInTheExchangeSortsOrder() {
    // First met A 1, B 2, C 1, D 2: a stable sort would give B D A C.
    Uses uses;
    Repeated(QStringLiteral("A"), 1, &uses);
    Repeated(QStringLiteral("B"), 2, &uses);
    Repeated(QStringLiteral("C"), 1, &uses);
    Repeated(QStringLiteral("D"), 2, &uses);
    UsageReport report;
    QVERIFY(report.Count(Rows(uses), Begin, End));
    report.Sort();
    QStringList order;
    for (const UsageReport::Entry& e : report.Entries())
        order << e.title;
    // This order comes from comparing each place with the later ones and swapping only for a
    // strictly greater total: A B C D becomes B A C D, then D changes places with A to give B D C
    // A, and the tie of C and A stays.
    QCOMPARE(order, (QStringList{"B", "D", "C", "A"}));
}

void UsageReportTest::theCapStopsOnlyNewSongs_data() {
    QTest::addColumn<int>("songs");
    QTest::addColumn<bool>("partial");
    // In this row Song 3001 arrives when the list already holds 3000 and is dropped, which makes
    // the report partial. In the next row the list fills up too, but no new title follows.
    QTest::newRow("a 3001st song") << 3001 << true;
    QTest::newRow("exactly 3000 songs, with later uses of listed ones") << 3000 << false;
}

void UsageReportTest::theCapStopsOnlyNewSongs() {
    QFETCH(int, songs);
    QFETCH(bool, partial);
    Uses uses;
    // Leading zeros make title order the same as number order; without them Song 10 would sort
    // before Song 2 and another song would take the last place.
    for (int n = 1; n <= songs; ++n)
        Repeated(QStringLiteral("Song %1").arg(n, 4, 10, QLatin1Char('0')), 1, &uses);
    // The 3000th song in title order is used three times, and the first
    // song once more after it, in a record out of the period.
    Repeated(QStringLiteral("Song 3000"), 2, &uses);
    uses << On("Song 0001", "2005-06-01");
    UsageReport report;
    // Count succeeds even when songs are left out, so a caller has to ask Partial as well.
    QVERIFY(report.Count(Rows(uses), Begin, End));
    QCOMPARE(int(report.Entries().size()), 3000);
    QCOMPARE(report.Partial(), partial);
    // This song takes the last free place with its first use. Its two further uses are read with
    // the list full and are still added: 1 + 2 = 3.
    QCOMPARE(report.Entries()[2999].title, QStringLiteral("Song 3000"));
    QCOMPARE(report.Entries()[2999].total, qint16(3));
    report.Sort();
    QCOMPARE(report.Entries()[0].title, QStringLiteral("Song 3000"));
    // At a minimum of 0 each listed song has its line: 3000 of them, plus the 4 line breaks ahead
    // of the songs.
    QCOMPARE(report.Text(Begin, End, 0).count(QStringLiteral("\r\n")), 3004);
}

void UsageReportTest::recordsThatCannotBeCounted_data() {
    QTest::addColumn<Uses>("uses");
    QTest::addColumn<bool>("withKinds");
    QTest::addColumn<bool>("counted");
    // The date is looked at before the title: a Null title fails the count when its record lies in
    // the period, but not in the next row, where it lies outside.
    QTest::newRow("a Null title in the period")
        << Uses{On("A"), Use{QVariant(), "2004-06-01"}} << true << false;
    QTest::newRow("a Null title out of the period")
        << Uses{On("A"), Use{QVariant(), "2003-06-01"}} << true << true;
    QTest::newRow("a Null date") << Uses{On("A"), Use{"B", QVariant()}} << true << false;
    QTest::newRow("a date that does not read")
        << Uses{On("A"), On("B", "31/12/2004")} << true << false;
    // The missing field matters once a record falls in the period. With none there, as in the next
    // row, Count succeeds.
    QTest::newRow("no kind field, a record in the period") << Uses{On("A")} << false << false;
    QTest::newRow("no kind field, no record in the period")
        << Uses{On("A", "2003-01-01")} << false << true;
}

void UsageReportTest::recordsThatCannotBeCounted() {
    QFETCH(Uses, uses);
    QFETCH(bool, withKinds);
    QFETCH(bool, counted);
    UsageReport report;
    QCOMPARE(report.Count(Rows(uses, withKinds), Begin, End), counted);
    // A failed count leaves no entries behind. In the rows with B, the good record of A comes
    // first, so its entry has to be taken back.
    if (!counted)
        QVERIFY(report.Entries().empty());
}

void UsageReportTest::ccliNumbers_data() {
    QTest::addColumn<QVariant>("field");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("ccli");
    QTest::newRow("none") << QVariant() << true << -1;
    QTest::newRow("hymnal number only") << QVariant("125") << true << -1;
    QTest::newRow("colon, nothing after") << QVariant("125:") << true << 0;
    QTest::newRow("blanks after the colon") << QVariant("125:   4567") << true << 4567;
    // Behind the first colon stands 22:33, and the number ends at the second colon.
    QTest::newRow("split at the first colon") << QVariant("1:22:33") << true << 22;
    QTest::newRow("text after the colon") << QVariant("1:abc") << true << 0;
    QTest::newRow("rounded") << QVariant("1:7.5") << true << 8;
    // The largest qint32 is 2147483647, so this number is refused. The 0 in the last column is not
    // compared, since the call returns false.
    QTest::newRow("beyond 32 bits") << QVariant("1:99999999999") << false << 0;
}

void UsageReportTest::ccliNumbers() {
    QFETCH(QVariant, field);
    QFETCH(bool, fits);
    QFETCH(int, ccli);
    // No row expects 12345, so a call that reports success without storing a number is noticed.
    qint32 got = 12345;
    QCOMPARE(UsageReport::CCLINumberOf(field, &got), fits);
    if (fits)
        QCOMPARE(got, ccli);
}

void UsageReportTest::periodDates_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    const QString us = QStringLiteral("en_US");
    QTest::newRow("short form") << us << "1/1/2004" << QDate(2004, 1, 1);
    QTest::newRow("short form, blanks around") << us << "  12/31/2004 " << QDate(2004, 12, 31);
    // Two-digit years are placed relative to the day the test passes in, 2026-12-14: 70 becomes
    // 2070, 44 years ahead, but 80 becomes 1980, because 2080 would be 54 years ahead.
    QTest::newRow("two-digit year ahead") << us << "3/4/70" << QDate(2070, 3, 4);
    QTest::newRow("two-digit year behind") << us << "3/4/80" << QDate(1980, 3, 4);
    QTest::newRow("two-digit year this century") << us << "3/4/04" << QDate(2004, 3, 4);
    QTest::newRow("long form") << us << "Thursday, January 1, 2004" << QDate(2004, 1, 1);
    QTest::newRow("ISO") << us << "2004-01-01" << QDate(2004, 1, 1);
    QTest::newRow("empty") << us << "" << QDate();
    // There is no month 31, and the text is refused rather than tried again with day and month
    // exchanged. The en_GB row 12/31/2004 checks the same the other way round.
    QTest::newRow("day and month swapped") << us << "31/12/2004" << QDate();
    QTest::newRow("no such day") << us << "2/30/2004" << QDate();
    QTest::newRow("words") << us << "Report period" << QDate();
    QTest::newRow("three-digit year") << us << "1/1/204" << QDate();
    QTest::newRow("letters between") << us << "1a1a2004" << QDate();
    QTest::newRow("GB one-digit day and month") << "en_GB"
                                                << "1/2/2004" << QDate(2004, 2, 1);
    QTest::newRow("GB two digits") << "en_GB"
                                   << "01/02/2004" << QDate(2004, 2, 1);
    QTest::newRow("GB day first") << "en_GB"
                                  << "31/12/2004" << QDate(2004, 12, 31);
    QTest::newRow("GB month first refused") << "en_GB"
                                            << "12/31/2004" << QDate();
    // The century has to be settled before the day is checked: 2000 is a leap year, 1900 is not.
    QTest::newRow("GB leap day, two-digit year") << "en_GB"
                                                 << "29/2/00" << QDate(2000, 2, 29);
    QTest::newRow("German dots") << "de_DE"
                                 << "1.2.2004" << QDate(2004, 2, 1);
    QTest::newRow("ISO under German") << "de_DE"
                                      << "2004-02-01" << QDate(2004, 2, 1);
    QTest::newRow("C numeric") << "C"
                               << "1/2/2004" << QDate(2004, 2, 1);
    QTest::newRow("C month name") << "C"
                                  << "1 Feb 2004" << QDate(2004, 2, 1);
    QTest::newRow("C ISO") << "C"
                           << "2004-02-01" << QDate(2004, 2, 1);
}

void UsageReportTest::periodDates() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QLocale::setDefault(QLocale(locale));
    // A failing QCOMPARE returns from the function at once, so a guard restores the locale instead
    // of a last line. Otherwise later tests could run under en_GB or de_DE.
    const auto restore =
        qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
    const std::optional<QDate> read = UsageDates::ReadPeriodDate(typed, QDate(2026, 12, 14));
    QCOMPARE(read.value_or(QDate()), date);
    // A date that was read also has to survive being shown in the short form of the same locale
    // and read again.
    if (date.isValid())
        QCOMPARE(UsageDates::ReadPeriodDate(UsageDates::ShortDate(date), QDate(2026, 12, 14)),
                 std::optional<QDate>(date));
}

void UsageReportTest::storedDates_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QDate>("date");
    QTest::newRow("ISO date") << QVariant("2026-12-14") << QDate(2026, 12, 14);
    QTest::newRow("ISO date and time") << QVariant("2026-12-14T10:30:00") << QDate(2026, 12, 14);
    QTest::newRow("date, blank, time") << QVariant("2026-12-14 10:30:00") << QDate(2026, 12, 14);
    QTest::newRow("Null") << QVariant() << QDate();
    QTest::newRow("a number") << QVariant(qint64(38000)) << QDate();
    QTest::newRow("no such month") << QVariant("2026-13-14") << QDate();
    // Anything behind the date that is not a time refuses the whole value; the date in front of it
    // is not used.
    QTest::newRow("date with garbage") << QVariant("2026-12-14xyz") << QDate();
    QTest::newRow("short form is not stored form") << QVariant("12/14/2026") << QDate();
}

void UsageReportTest::storedDates() {
    QFETCH(QVariant, stored);
    QFETCH(QDate, date);
    QCOMPARE(UsageDates::StoredDate(stored).value_or(QDate()), date);
}

// The records read stop at the bound, the first stored kept, and say so.
void UsageReportTest::rowsReadBounded_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("maxRows");
    QTest::addColumn<int>("read");
    QTest::addColumn<bool>("cut");
    QTest::newRow("none") << 0 << 3 << 0 << false;
    // Exactly as many records as allowed is no cut. The mark needs one more in the file, which the
    // next row adds.
    QTest::newRow("at the bound") << 3 << 3 << 3 << false;
    QTest::newRow("one past") << 4 << 3 << 3 << true;
    QTest::newRow("far past") << 10000 << 3 << 3 << true;
    QTest::newRow("the bound itself, one past")
        << UsageRows::MaxRows + 1 << UsageRows::MaxRows << UsageRows::MaxRows << true;
}

void UsageReportTest::rowsReadBounded() {
    QFETCH(int, stored);
    QFETCH(int, maxRows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Songs.mdb"));
    UsageFiles::Create(path, {{QStringLiteral("Early"), QString()}});
    // The first record gets a title of its own, so the last check can tell that the start of the
    // table was kept. With 4 stored, one Early is followed by three Late.
    if (stored > 0)
        UsageFiles::Uses(path, QStringLiteral("Early"), QStringLiteral("1/1/2004"), 1);
    if (stored > 1)
        UsageFiles::Uses(path, QStringLiteral("Late"), QStringLiteral("1/1/2004"), stored - 1);
    DbConnection db;
    db.Open(path, DbConnection::ReadOnly);
    const UsageRows rows = UsageRows::Read(db, maxRows);
    // QTEST compares with the named column of the current row, so read and cut need no QFETCH.
    QTEST(rows.Count(), "read");
    QTEST(rows.cut, "cut");
    // The first record stored is among those read.
    QCOMPARE(rows.titles.contains(QStringLiteral("Early")), stored > 0);
}

QTEST_MAIN(UsageReportTest)
#include "tst_usagereport.moc"
