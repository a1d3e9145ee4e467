#pragma once

#include <QString>

// Appends one usage record (title, date, time, kind, count) to the song file
// for the song with that record ID, found by the first match in stored order
// with IDs compared by number. Records nothing while a macro plays (the
// caller says whether the live console plays one) or when no song has the
// ID. The date and time come from the clock service and are stored as ISO
// text ("2026-12-14", "10:30:00"). A failure (the file, a table or the row
// cannot be opened, read or written) throws DbError to the caller, who
// reports it; nothing is half written. Callers test the usage tracking
// setting first.
void RecordSongUsage(const QString& songFile, qint32 recordId, const QString& kind, qint16 count,
                     bool macroPlaying);
