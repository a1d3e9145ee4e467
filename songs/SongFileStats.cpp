/*
 * Builds the title and the three-line text of the statistics message purely from the values passed
 * in; it opens no song file itself.
 */
#include "songs/SongFileStats.h"

QString SongFileStats::Title(const QString& name) {
    return QStringLiteral("Current stats for ") + name;
}

QString SongFileStats::Text(int songs, qint64 bytes, const QString& lastSaved) {
    const QChar CR(13);
    return QStringLiteral("Total songs: ") + QString::number(songs) + CR +
           QStringLiteral("FileSize: ") + QString::number(bytes) + QStringLiteral(" bytes") + CR +
           QStringLiteral("Last saved: ") + lastSaved;
}
