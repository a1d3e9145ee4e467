#include "songs/SongByRecordId.h"

#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "platform/RegularFileReader.h"
#include "platform/ShownText.h"
#include "songs/SongFile.h"

#include <QLocale>

namespace {
// Whether the bytes at path can be read at all: what tells a file that is
// missing or shut away from one that is there but holds no song list.
bool ReadableFileForSongLookup(const QString& path) {
    return RegularFileReader::IsReadableRegularFile(path);
}
} // namespace

SongByRecordId SongByRecordId::Read(const QString& path, const QVariant& recordId) {
    SongFile file;
    return Read(file, path, recordId, DbConnection::ReadOnly);
}

SongByRecordId SongByRecordId::ReadForShowing(const QString& path, const QVariant& recordId,
                                              DbTable::Order order) {
    SongFile file;
    // One character past the length, so that a field that is longer shows
    // as such.
    SongByRecordId read =
        Read(file, path, recordId, DbConnection::ReadOnly, SongRecord::ShownFieldLength + 1, order);
    read.m_song = read.m_song.CutForShowing();
    return read;
}

QString SongByRecordId::CutWords(const SongRecord& song, const ShownText& shown) {
    if (shown.Cut())
        return shown.Words();
    if (!song.AnyCut())
        return {};
    return QStringLiteral("A field of the song has more than %1 characters; this window reads "
                          "the first %1.\r\nThe song file keeps the whole text.")
        .arg(QLocale(QLocale::English).toString(SongRecord::ShownFieldLength));
}

SongByRecordId SongByRecordId::Read(SongFile& file, const QString& path, const QVariant& recordId,
                                    DbConnection::Mode mode, qsizetype textLimit,
                                    DbTable::Order order) {
    SongByRecordId result;
    try {
        file.Open(path, mode);
    } catch (const DbError& e) {
        file.Close();
        result.m_failure =
            ReadableFileForSongLookup(path) ? Failure::NotSongFile : Failure::CannotOpen;
        result.m_detail = e.Message();
        return result;
    }
    try {
        // Stored order unless asked otherwise: a record ID names one song,
        // and a long file opens much quicker without sorting its titles
        // first.
        DbTable songs = file.Songs(order);
        songs.SetTextLimit(textLimit);
        if (SongFile::FindRecordId(songs, recordId)) {
            result.m_song = SongRecord::Read(songs);
            return result;
        }
        result.m_failure = Failure::NoSuchRecord;
    } catch (const DbError& e) {
        // The song list is there but cannot be read through: a damaged file,
        // or one whose song list lacks the record ID field.
        result.m_failure = Failure::NotSongFile;
        result.m_detail = e.Message();
    }
    file.Close();
    return result;
}
