#pragma once

#include <QString>

class DbConnection;

// The numbered backup copies merge and convert make beside a song file:
// StripExtension(path) + " backup" + " N" + ".mdb" (the number with its
// leading blank), N the lowest free number from the program's first one on.
// A copy is written through a temporary file and a rename, so a failed copy
// leaves no partial backup behind.
class SongFileBackup {
public:
    static constexpr int LastNumber = 32767;

    static QString BackupPath(const QString& songFile, int number);
    // The backup path with the lowest number from first to LastNumber at
    // which nothing stands, neither the copy nor its category file; "" when
    // every number is taken.
    static QString NextBackupPath(const QString& songFile, int first);
    // The category file of a backup copy: StripExtension(backup) + ".cat".
    static QString CategoryFileOf(const QString& backupPath);

    // A byte copy of source at target, where nothing stands. False with
    // *error on failure.
    static bool CopyBytes(const QString& source, const QString& target, QString* error = nullptr);
    // A byte copy of the song file open in db, read through SQLite's own
    // file handle while db holds its transaction's lock, so no writer can
    // change the file halfway through the copy. (A second descriptor of the
    // file, once closed, would drop every lock the process holds on it.)
    // db must be in a transaction. False with *error on failure.
    static bool CopyLocked(DbConnection& db, const QString& target, QString* error = nullptr);
};
