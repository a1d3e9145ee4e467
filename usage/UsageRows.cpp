#include "usage/UsageRows.h"

#include "platform/DbTable.h"
#include "songs/SongFileLayout.h"

UsageRows UsageRows::Read(DbConnection& db) {
    DbTable usage(db, SongFileLayout::UsageTable(), DbTable::TitleOrder);
    UsageRows rows;
    rows.titles = usage.FieldValues(SongFileLayout::UsageTitle);
    rows.hasDates = usage.FieldCount() > SongFileLayout::UsageDate;
    if (rows.hasDates)
        rows.dates = usage.FieldValues(SongFileLayout::UsageDate);
    rows.hasKinds = usage.FieldCount() > SongFileLayout::UsageKind;
    if (rows.hasKinds)
        rows.kinds = usage.FieldValues(SongFileLayout::UsageKind);
    return rows;
}
