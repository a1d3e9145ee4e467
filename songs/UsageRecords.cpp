/*
 * Adds one row to the usage table of a song file, under the title found by record ID. The usage
 * table is opened on the song file's own connection, and the title is read before the new row is
 * begun.
 */
#include "songs/UsageRecords.h"

#include "platform/Clock.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "platform/Services.h"
#include "songs/SongFile.h"
#include "songs/SongFileLayout.h"

#include <QDateTime>

void RecordSongUsage(const QString& songFile, qint32 recordId, const QString& kind, qint16 count,
                     bool macroPlaying) {
    if (macroPlaying)
        return;
    SongFile file;
    file.Open(songFile);
    DbTable songs = file.Songs(DbTable::StoredOrder);
    if (!songs.MoveFirst())
        throw DbError(QStringLiteral("The song file %1 holds no songs.").arg(songFile));
    if (!SongFile::FindRecordId(songs, recordId))
        return;
    const QString title = songs.Text(SongFileLayout::Title);
    // One reading of the clock gives both date and time, so a record made around midnight cannot
    // mix two days.
    const QDateTime now = Services::clock().Now();
    DbTable usage(file.Connection(), SongFileLayout::UsageTable());
    usage.AddNew();
    usage.SetField(SongFileLayout::UsageTitle, title);
    usage.SetField(SongFileLayout::UsageDate, now.date());
    usage.SetField(SongFileLayout::UsageTime, now.time());
    usage.SetField(SongFileLayout::UsageKind, kind);
    usage.SetField(SongFileLayout::UsageCount, qint64(count));
    usage.Update();
}
