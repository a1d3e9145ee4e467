/*
 * Reads a song file's records once into a hash keyed by whole record ID, so later lookups need no
 * file access. Filling and lookup share one whole-number test, so an ID that fails it is neither
 * stored nor found.
 */
#include "queue/QueuedSongs.h"

#include "platform/DbTable.h"
#include "songs/QueItemCode.h"
#include "songs/SongFile.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"

#include <cmath>

namespace {
QString ValueText(const QVariant& value) {
    return value.isValid() ? value.toString() : QString();
}

// Record IDs are whole numbers; a fraction never matches a code.
bool WholeKey(double id, qint64* key) {
    // The bound lies below 2^53, about 9.007e15, so a double within it holds its whole number
    // exactly and the cast cannot overflow. 12.5, NaN and infinity fail.
    if (!std::isfinite(id) || std::floor(id) != id || std::fabs(id) > 9e15)
        return false;
    *key = qint64(id);
    return true;
}
} // namespace

void QueuedSongs::Read(const QString& songFile) {
    using L = SongFileLayout;
    // Emptied before the file is opened, so a read that throws leaves no songs of an earlier file
    // behind.
    m_songs.clear();
    SongFile file;
    file.Open(songFile, DbConnection::ReadOnly);
    DbTable songs = file.Songs(DbTable::TitleOrder);
    const QVariantList ids = songs.FieldValues(L::RecordId);
    const QVariantList titles = songs.FieldValues(L::Title);
    const QVariantList numbers = songs.FieldValues(L::SongNumber);
    const QVariantList keys = songs.FieldValues(L::Key);
    m_songs.reserve(ids.size());
    for (qsizetype i = 0; i < ids.size(); ++i) {
        qint64 key = 0;
        if (WholeKey(RecordIdValue(ids[i]), &key))
            Add(key, {ValueText(titles[i]), ValueText(numbers[i]), ValueText(keys[i])});
    }
}

void QueuedSongs::Add(qint64 recordId, const Song& song) {
    if (!m_songs.contains(recordId))
        m_songs.insert(recordId, song);
}

const QueuedSongs::Song* QueuedSongs::Find(const QString& code) const {
    return Find(QueItemCode::NumericValue(code));
}

const QueuedSongs::Song* QueuedSongs::Find(double recordId) const {
    qint64 key = 0;
    if (!WholeKey(recordId, &key))
        return nullptr;
    const auto it = m_songs.constFind(key);
    return it == m_songs.constEnd() ? nullptr : &*it;
}
