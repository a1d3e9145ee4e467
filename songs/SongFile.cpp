#include "songs/SongFile.h"

#include "platform/DbError.h"
#include "platform/DbTransaction.h"
#include "songs/RecordIdIssuer.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <SQLiteCpp/Database.h>

void SongFile::Open(const QString& path, DbConnection::Mode mode) {
    m_db.Open(path, mode);
    m_db.RequireTable(SongFileLayout::SongTable());
}

DbTable SongFile::Songs(DbTable::Order order) {
    return DbTable(m_db, SongFileLayout::SongTable(), order);
}

int SongFile::SongCount() {
    const QString table = DbConnection::QuoteName(m_db.RequireTable(SongFileLayout::SongTable()));
    try {
        return m_db.Handle().execAndGet(("SELECT count(*) FROM " + table).toStdString()).getInt();
    } catch (const SQLite::Exception& e) {
        throw DbError(QString::fromUtf8(e.what()));
    }
}

qint64 SongFile::AddSong() {
    return AddSong(SongRecord());
}

qint64 SongFile::AddSong(const SongRecord& record) {
    DbTable songs(m_db, SongFileLayout::SongTable());
    return AddSong(songs, record);
}

qint64 SongFile::AddSong(DbTable& songs, const SongRecord& record) {
    DbTransaction transaction(m_db);
    const qint64 id = RecordIdIssuer::IssueNext(m_db);
    SongRecord added = record;
    added.SetField(SongFileLayout::RecordId, id);
    if (!record.Changed(SongFileLayout::UseDefaultSetup))
        added.SetField(SongFileLayout::UseDefaultSetup, QStringLiteral("No"));
    songs.AddNew();
    added.Store(songs);
    songs.Update();
    try {
        transaction.Commit();
    } catch (const DbError&) {
        // The row is gone again: the cursor reads the table afresh.
        songs.Requery();
        throw;
    }
    return id;
}

SongFile::DeleteResult SongFile::DeleteSong(DbTable& songs) {
    if (!songs.HasCurrent())
        throw DbError(QStringLiteral("No current song to delete."));
    const qint64 row = songs.RowId();
    DbTransaction transaction(m_db);
    // Counted inside the transaction: another connection cannot take the
    // second-last song away between the count and the delete.
    if (SongCount() <= 1)
        return DeleteResult::OnlySong;
    songs.Delete();
    try {
        transaction.Commit();
    } catch (const DbError&) {
        // The song is still there: let the cursor see it again.
        songs.Requery();
        songs.MoveToRowId(row);
        throw;
    }
    if (!songs.MoveNext())
        songs.MoveLast();
    return DeleteResult::Deleted;
}

void SongFile::UpdateSong(DbTable& songs, const SongRecord& changes) {
    songs.Edit();
    try {
        changes.Store(songs);
        songs.Update();
    } catch (const DbError&) {
        songs.CancelUpdate();
        throw;
    }
}

bool SongFile::WriteNotes(DbTable& songs, qint64 recordId, const QString& notes) {
    if (!FindRecordId(songs, recordId))
        return false;
    songs.Edit();
    songs.SetField(SongFileLayout::OperatorNotes, notes);
    songs.Update();
    return true;
}

bool SongFile::FindRecordId(DbTable& songs, const QVariant& recordId) {
    const double wanted = RecordIdValue(recordId);
    return songs.FindFirst(SongFileLayout::RecordId,
                           [wanted](const QVariant& id) { return RecordIdValue(id) == wanted; });
}
