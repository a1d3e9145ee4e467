#pragma once

#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "songs/SongRecord.h"

#include <QString>
#include <QVariant>

class ShownText;
class SongFile;

// One song of a song file, found by its record ID (compared by number, so
// " 58", "058" and 58 are one song), or why there is none. Every window that
// shows, prints or copies a song it knows by its ID reads it here, so all of
// them tell a file that cannot be read from a song that is gone in the same
// way; what each then tells the user is its own affair.
class SongByRecordId {
public:
    enum class Failure {
        None,
        // No file at the path, or one this user may not read.
        CannotOpen,
        // A file of another kind, a damaged one, or a database without a
        // song list.
        NotSongFile,
        // A song file without a song of that record ID.
        NoSuchRecord,
    };

    // Opens the song file read-only, reads the song and lets go of the file.
    static SongByRecordId Read(const QString& path, const QVariant& recordId);
    // As Read, for a window that only shows the song: each text field is
    // read no further than SongRecord::ShownFieldLength and the song comes
    // cut (SongRecord::CutForShowing), a field of hundreds of megabytes
    // never read whole. order: which of songs that share a record ID is
    // found, the first stored or the first by title (as a list by title
    // shows them).
    static SongByRecordId ReadForShowing(const QString& path, const QVariant& recordId,
                                         DbTable::Order order = DbTable::StoredOrder);
    // As Read, through file, which stays open on path when the song was
    // found (for a caller that writes the song back later) and is closed
    // otherwise.
    static SongByRecordId Read(SongFile& file, const QString& path, const QVariant& recordId,
                               DbConnection::Mode mode, qsizetype textLimit = 0,
                               DbTable::Order order = DbTable::StoredOrder);
    // What a window that shows a song read for showing says it cut: the
    // words of shown (the song's text as the window's box takes it) when
    // the box cut it, else, when a field was read cut, that the window read
    // the first ShownFieldLength characters of it; "" when the window shows
    // the song whole.
    static QString CutWords(const SongRecord& song, const ShownText& shown);

    bool Found() const { return m_failure == Failure::None; }
    Failure Why() const { return m_failure; }
    // The song as stored; every field Null unless Found.
    const SongRecord& Song() const { return m_song; }
    // The database's own words for a file that could not be read.
    QString Detail() const { return m_detail; }

private:
    Failure m_failure = Failure::None;
    SongRecord m_song;
    QString m_detail;
};
