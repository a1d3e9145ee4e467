#pragma once

#include "platform/DbConnection.h"
#include "platform/DbTable.h"

#include <QString>

class SongRecord;

// One open song file and the record-level operations on it that the song
// editor's New Song and Delete, the imports and merge share.
// Failures throw DbError.
class SongFile {
public:
    void Open(const QString& path, DbConnection::Mode mode = DbConnection::ReadWrite);
    void Close() { m_db.Close(); }
    DbConnection& Connection() { return m_db; }

    // "Song list" in the "Song" index order or in stored order.
    DbTable Songs(DbTable::Order order = DbTable::TitleOrder);
    int SongCount();

    // Adds a new song: the next record ID, "No" for the default-setup field,
    // every other field empty but the version marker, which takes the column
    // default. One transaction. Returns the record ID.
    qint64 AddSong();
    // As AddSong, with the given fields set as well (imports, merge); the
    // record ID field of record is replaced by the issued ID.
    qint64 AddSong(const SongRecord& record);
    // As AddSong, through a cursor over "Song list" of this file, which then
    // stands on the new song.
    qint64 AddSong(DbTable& songs, const SongRecord& record);

    // Writes the changed fields of changes into the cursor's current song
    // (one statement, so all of them or none); the song stays current.
    static void UpdateSong(DbTable& songs, const SongRecord& changes);

    enum class DeleteResult { Deleted, OnlySong };
    // Deletes the cursor's current song, refusing to delete the only one.
    // Afterwards the cursor stands on the song that followed the deleted one
    // in its order, or on the new last song when there was none.
    DeleteResult DeleteSong(DbTable& songs);

    // Moves the cursor to the song with that record ID, compared by number
    // (a text ID by the number it begins with); false, the cursor where it
    // was, when the file holds no such song.
    static bool FindRecordId(DbTable& songs, const QVariant& recordId);
    // Writes the operator notes (field 35) of the song with that record ID
    // through the cursor, one statement; false when the file no longer holds
    // the song.
    static bool WriteNotes(DbTable& songs, qint64 recordId, const QString& notes);

    // The words the song editor shows when the only song may not go.
    static QString OnlySongMessage() {
        return QStringLiteral(
            "You can't delete the only song in a song file. Just enter a new song instead.");
    }
    static QString OnlySongTitle() { return QStringLiteral("Can't delete only song"); }

private:
    DbConnection m_db;
};
