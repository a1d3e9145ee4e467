#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class DbConnection;
class SongFileConnectionHolder;

// The song file versions SongFileVersion reports.
constexpr float SongFileVersion10 = 1.0f;
constexpr float SongFileVersion15 = 1.5f;
constexpr float NoSongFileVersion = -1.0f;

// 1.0 or 1.5 from the version marker (field 31) of the first stored row of
// "Song list"; -1 for anything that is not a song file (missing, not a
// database, no such table, an empty table, fewer than 32 fields, another
// marker). A Jet database, the song file format of the program's Windows days,
// gives 1.0 so that the caller offers to convert it. Never throws; writes
// nothing and creates nothing.
float SongFileVersion(const QString& path);
// The same probe on a connection already open (inside its transaction, when
// it has one): a writer checks what it made before it commits.
float SongFileVersion(DbConnection& db);
// Whether the file starts with the header of a Jet (Access) database.
bool IsJetDatabase(const QString& path);

// Makes the song file and its category file (when they exist) readable and
// writable by their owner. False with *error when a file that exists cannot
// be changed.
bool ClearSongFileAttributes(const QString& path, QString* error = nullptr);

void RegisterSongFileConnection(SongFileConnectionHolder* holder);
void UnregisterSongFileConnection(SongFileConnectionHolder* holder);
// Asks every registered holder to release its connection; one that fails is
// reported on the error output, and the others are still asked.
void CloseSongFileConnections();

// The category filter of the song lists: whether a song whose category text is
// song belongs under the filter entry selected ("All songs" takes every song).
bool CategoryMatches(const QString& selected, const QString& song);

// Type-ahead in a song list: titles and numbers are the parallel lists of
// titles and hymnal numbers. A numeric text selects the song whose number
// equals it exactly, other text the first title that begins with it, letter
// case ignored in both. Returns the entry to make current, or current when
// nothing matches (an empty text matches nothing).
int SelectListEntry(const QStringList& titles, const QStringList& numbers, const QString& text,
                    int current);

// A record ID as a number: the number its text begins with (leading blanks
// skipped), 0 when it begins with none. " 58", "58" and "058" are one ID.
double RecordIdValue(const QVariant& id);
bool SameRecordId(const QVariant& a, const QVariant& b);

// The song file the song editor and the live console work on
// (CurrentSongFileName); "" for a new song file without a name.
QString CurrentSongFileName();
void SetCurrentSongFileName(const QString& path);
