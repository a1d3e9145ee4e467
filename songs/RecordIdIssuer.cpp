#include "songs/RecordIdIssuer.h"

#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "platform/TextFileWriter.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"

#include <algorithm>
#include <cmath>

namespace {
// Whether the tracking value holds a number at all: "abc" and "" do not.
bool beginsWithNumber(const QVariant& value) {
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Double)
        return true;
    const QString text = value.toString().trimmed();
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    if (i < text.size() && text[i] == QLatin1Char('.'))
        ++i;
    return i < text.size() && text[i].isDigit() && text[i].unicode() < 128;
}
} // namespace

QString RecordIdIssuer::FormatId(qint64 id) {
    return TextFileWriter::FormatNumber(id);
}

qint64 RecordIdIssuer::LargestRecordId(DbConnection& db) {
    DbTable songs(db, SongFileLayout::SongTable());
    if (songs.FieldCount() <= SongFileLayout::RecordId)
        throw DbError(QStringLiteral("%1 is not a song file.").arg(db.Path()));
    double largest = 0;
    for (const QVariant& id : songs.FieldValues(SongFileLayout::RecordId))
        largest = std::max(largest, RecordIdValue(id));
    return qint64(std::floor(largest));
}

qint64 RecordIdIssuer::IssueNext(DbConnection& db) {
    return IssueNext(db, 1);
}

qint64 RecordIdIssuer::IssueNext(DbConnection& db, int count) {
    if (count < 1)
        throw DbError(QStringLiteral("No record IDs asked for."));
    if (!db.InTransaction())
        throw DbError(QStringLiteral("Record IDs are issued inside a transaction."));
    DbTable tracking(db, SongFileLayout::TrackingTable());
    const bool hasRow = tracking.MoveFirst();
    const QVariant stored = hasRow ? tracking.Field(0) : QVariant();
    const qint64 largest = LargestRecordId(db);
    qint64 next = largest + 1;
    if (hasRow && beginsWithNumber(stored)) {
        const qint64 tracked = qint64(std::floor(RecordIdValue(stored)));
        if (tracked >= largest)
            next = tracked + 1;
    }
    if (hasRow)
        tracking.Edit();
    else
        tracking.AddNew();
    tracking.SetField(0, FormatId(next + count - 1));
    tracking.Update();
    return next;
}
