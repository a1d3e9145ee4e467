#include "usage/UsagePurge.h"

#include "platform/DbTable.h"
#include "platform/DbTransaction.h"
#include "songs/SongFileLayout.h"
#include "usage/UsageDates.h"

#include <optional>

namespace {
template <typename Chosen> int Purge(DbConnection& db, Chosen chosen) {
    DbTransaction transaction(db);
    DbTable usage(db, SongFileLayout::UsageTable());
    const QVector<qint64> rows = usage.RowIds();
    if (rows.isEmpty())
        return 0;
    const QVector<qint64> doomed = chosen(usage, rows);
    usage.DeleteRows(doomed);
    transaction.Commit();
    return int(doomed.size());
}
} // namespace

int UsagePurge::PurgeAll(DbConnection& db) {
    return Purge(db, [](DbTable&, const QVector<qint64>& rows) { return rows; });
}

int UsagePurge::PurgeByDate(DbConnection& db, const QDate& begin, const QDate& end) {
    return Purge(db, [&](DbTable& usage, const QVector<qint64>& rows) {
        const QVariantList dates = usage.FieldValues(SongFileLayout::UsageDate);
        QVector<qint64> doomed;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const std::optional<QDate> date = UsageDates::StoredDate(dates.value(i));
            if (date && *date >= begin && *date <= end)
                doomed.append(rows[i]);
        }
        return doomed;
    });
}
