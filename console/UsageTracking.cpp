/*
 * Makes the default writer, which reads the play-macro mode afresh at each use; modes must outlive
 * this object.
 */
#include "console/UsageTracking.h"

#include "console/ConsoleModes.h"
#include "songs/UsageRecords.h"

UsageTracking::UsageTracking(const ConsoleModes& modes)
    : m_writer(
          [&modes](const QString& songFile, qint32 recordId, const QString& kind, qint16 count) {
              RecordSongUsage(songFile, recordId, kind, count, modes.PlayMacro());
          }) {}
