#pragma once

#include "platform/DbTable.h"
#include "songs/SongFile.h"

#include <QString>
#include <memory>

// The console's connection to its song file ("Data1"): bound only around
// each access, so that between accesses the console holds nothing open and
// the file can be compacted, replaced or written by other windows. While
// bound, a cursor over "Song list" in the "Song" index order.
class ConsoleData {
public:
    ~ConsoleData();
    // Opens the song file and stands on the last song. Throws DbError. A
    // seek by record ID needs no title order (IDs are unique), and a long
    // file opens much quicker without it.
    void Restore(const QString& songFile, DbTable::Order order = DbTable::TitleOrder);
    // Opens the song file with a cursor in stored order that has read
    // nothing yet: a list reads only the songs it shows (ListedSongs).
    // Throws DbError.
    void OpenForList(const QString& songFile);
    void Release();
    bool Bound() const { return m_songs != nullptr; }
    DbTable& Songs() { return *m_songs; }
    // Moves to the song with that record ID (compared by number); false,
    // standing past the last song, when the file no longer holds it.
    bool ReturnToSong(qint64 recordId);

private:
    SongFile m_file;
    std::unique_ptr<DbTable> m_songs;
};
