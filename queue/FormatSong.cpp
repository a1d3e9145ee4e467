#include "queue/FormatSong.h"

#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "platform/DbTransaction.h"
#include "platform/ProgramFolder.h"
#include "songs/SongByRecordId.h"
#include "songs/SongFileLayout.h"

#include <QFileInfo>

namespace {
using L = SongFileLayout;

bool SameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}
} // namespace

QString FormatSong::WorkingCopy() {
    return ProgramFolder::File(QStringLiteral("Tempmdb.bak"));
}

bool FormatSong::Read(const QString& path, qint32 recordId) {
    // A file that cannot be read holds no song for the window.
    const SongByRecordId read =
        SongByRecordId::Read(m_file, path, recordId, DbConnection::ReadWrite);
    if (!read.Found())
        return false;
    m_song = read.Song();
    m_fileName = path;
    m_recordId = recordId;
    return true;
}

bool FormatSong::Open(const QString& songFile, qint32 recordId) {
    m_fileName.clear();
    m_song = SongRecord();
    return Read(songFile, recordId) || Read(WorkingCopy(), recordId);
}

PrintFormat::Components FormatSong::LoadFormat() const {
    const QString stored = m_song.Text(L::Format);
    return PrintFormat::HasSaved(stored) ? PrintFormat::Read(stored) : PrintFormat::Default(m_song);
}

bool FormatSong::AlsoWorkingCopy(bool fromSongEditor) const {
    return fromSongEditor && !SameFile(m_fileName, WorkingCopy()) &&
           QFileInfo(WorkingCopy()).isFile();
}

void FormatSong::WriteFormat(SongFile& file, qint32 recordId, const QString& text) {
    DbTransaction transaction(file.Connection());
    DbTable songs = file.Songs(DbTable::StoredOrder);
    if (!SongFile::FindRecordId(songs, recordId))
        return;
    SongRecord changes;
    changes.SetField(L::Format, text);
    SongFile::UpdateSong(songs, changes);
    transaction.Commit();
}

void FormatSong::SaveFormat(const PrintFormat::Components& components, bool fromSongEditor) {
    const QString text = PrintFormat::Write(components);
    if (!m_file.Connection().IsOpen())
        m_file.Open(m_fileName);
    WriteFormat(m_file, m_recordId, text);
    m_song.SetField(L::Format, text);
    if (AlsoWorkingCopy(fromSongEditor)) {
        SongFile working;
        working.Open(WorkingCopy());
        WriteFormat(working, m_recordId, text);
    }
}

QString FormatSong::PlayOrder(bool fromSongEditor) {
    if (!fromSongEditor || SameFile(m_fileName, WorkingCopy()))
        return m_song.Text(L::PlayOrder);
    // No working copy to read, or no such song in it: no play order.
    return SongByRecordId::Read(WorkingCopy(), m_recordId).Song().Text(L::PlayOrder);
}
