/*
 * Pairs an open song file with a cursor over it, dropping the old pair before opening another.
 */
#include "console/ConsoleData.h"

ConsoleData::~ConsoleData() {
    Release();
}

void ConsoleData::Restore(const QString& songFile, DbTable::Order order) {
    // If opening then throws, Bound() stays false.
    Release();
    m_file.Open(songFile);
    m_songs = std::make_unique<DbTable>(m_file.Songs(order));
    m_songs->MoveLast();
}

void ConsoleData::OpenForList(const QString& songFile) {
    Release();
    m_file.Open(songFile);
    m_songs = std::make_unique<DbTable>(m_file.Songs(DbTable::StoredOrder));
}

void ConsoleData::Release() {
    // The cursor goes first, while its file is still open.
    m_songs.reset();
    m_file.Close();
}

bool ConsoleData::ReturnToSong(qint64 recordId) {
    return SongFile::FindRecordId(*m_songs, recordId);
}
