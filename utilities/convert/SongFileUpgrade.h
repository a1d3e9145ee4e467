#pragma once

#include <QString>

class DbConnection;

// Brings a version 1.0 song file (SQLite) to version 1.5 in place: a byte
// copy beside it first (" backup 1" upward), then in one transaction the
// version marker 1 in every song, 1 as the marker's default for songs added
// later, "Format" appended to "Song list", "Type use" and "Copies" to the
// usage table. A failure rolls the transaction back, so the file is byte for
// byte what it was, and the backup copy is removed again.
class SongFileUpgrade {
public:
    enum class Outcome { Converted, BackupFailed, ConversionFailed };

    // backupPath (may be null) gets the backup copy's path once it is made.
    static Outcome Upgrade(const QString& path, QString* backupPath = nullptr);

    // The steps inside the caller's transaction on db; throws DbError.
    // "Song list" is built anew beside the old table (SQLite cannot change a
    // column's default in place), its rows copied with their rowids, so the
    // stored order stays, and its indexes and triggers made again.
    static void UpgradeTables(DbConnection& db);

    // The end of the program asked for (SIGTERM, a desktop logging out)
    // stops the work on db at its next safe point: a statement under way
    // stops as one that failed, and the caller's failure path puts the file
    // back as it was. EndAsked throws DbError then, for a check between
    // steps; Unwatch lets the failure path's own statements run.
    static void StopOnEnd(DbConnection& db);
    static void EndAsked();
    static void Unwatch(DbConnection& db);
};
