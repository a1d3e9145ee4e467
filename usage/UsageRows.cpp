#include "usage/UsageRows.h"

#include "platform/DbTable.h"
#include "songs/SongFileLayout.h"

#include <utility>

UsageRows UsageRows::Read(DbConnection& db, int maxRows) {
    // The fields are read in one pass in stored order, no further than the
    // bound, then put in the "Song name" order by their titles: the table is
    // read once.
    DbTable usage(db, SongFileLayout::UsageTable(), DbTable::StoredOrder);
    UsageRows rows;
    rows.hasDates = usage.FieldCount() > SongFileLayout::UsageDate;
    rows.hasKinds = usage.FieldCount() > SongFileLayout::UsageKind;
    QList<int> fields{SongFileLayout::UsageTitle};
    if (rows.hasDates)
        fields << SongFileLayout::UsageDate;
    if (rows.hasKinds)
        fields << SongFileLayout::UsageKind;
    QList<QVariantList> stored(fields.size());
    int read = 0;
    usage.VisitStoredRows(fields, [&](const QVariantList& values) {
        if (read == maxRows) {
            rows.cut = true;
            return false;
        }
        ++read;
        for (qsizetype f = 0; f < fields.size(); ++f)
            stored[f].append(values[f]);
        return true;
    });
    const QVector<int> order = DbTable::TitleOrderOf(stored[0]);
    QList<QVariantList> ordered(stored.size());
    for (qsizetype f = 0; f < stored.size(); ++f) {
        ordered[f].reserve(order.size());
        for (int at : order)
            ordered[f].append(std::move(stored[f][at]));
    }
    rows.titles = std::move(ordered[0]);
    if (rows.hasDates)
        rows.dates = std::move(ordered[1]);
    if (rows.hasKinds)
        rows.kinds = std::move(ordered.back());
    return rows;
}
