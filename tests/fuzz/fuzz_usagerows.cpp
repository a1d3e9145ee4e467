// The usage report's reading of a chosen song file: its usage records in
// the "Song name" order and the song numbers of "Song List", then the
// counting, sorting and text of a report over them.
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "songs/SongFileHelpers.h"
#include "tests/fuzz/FuzzHome.h"
#include "usage/UsageReport.h"
#include "usage/UsageRows.h"

#include <QDate>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHome& home = FuzzHome::Instance();
    const QString path = home.File(QStringLiteral("Report.mdb"));
    FuzzHome::Write(path, FuzzHome::Bytes(data, size));
    if (IsJetDatabase(path))
        return 0;
    UsageRows rows;
    UsageReport report;
    try {
        DbConnection db;
        db.Open(path, DbConnection::ReadOnly);
        rows = UsageRows::Read(db);
        report.ReadSongNumbers(db);
    } catch (const DbError&) {
        return 0;
    }
    FuzzHome::Require(rows.dates.size() == (rows.hasDates ? rows.titles.size() : 0),
                      "a date for every record");
    FuzzHome::Require(rows.kinds.size() == (rows.hasKinds ? rows.titles.size() : 0),
                      "a kind for every record");
    const QDate begin(2000, 1, 1);
    const QDate end(2030, 12, 31);
    if (!report.Count(rows, begin, end)) {
        FuzzHome::Require(report.Entries().empty(), "nothing counted after a failure");
        return 0;
    }
    FuzzHome::Require(int(report.Entries().size()) <= UsageReport::MaxSongs, "at most 3000 songs");
    int counted = 0;
    for (const UsageReport::Entry& e : report.Entries()) {
        FuzzHome::Require(e.total > 0 && e.total == e.projected + e.printed + e.copied,
                          "every count in one kind");
        FuzzHome::Require(!e.title.isEmpty(), "no entry for an empty title");
        counted += e.total;
    }
    FuzzHome::Require(counted <= rows.Count(), "no record counted twice");
    report.Sort();
    for (size_t i = 1; i < report.Entries().size(); ++i)
        FuzzHome::Require(report.Entries()[i - 1].total >= report.Entries()[i].total,
                          "most used first");
    const QString text = report.Text(begin, end, 0);
    FuzzHome::Require(text.count(QStringLiteral("\r\n")) == 4 + int(report.Entries().size()),
                      "a line for every song");
    return 0;
}
