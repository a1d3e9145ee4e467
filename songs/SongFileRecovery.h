#pragma once

#include <QString>

// Saves what can still be read of a damaged song file into a new song file
// beside it; the damaged file is only read, never written (not even a
// journal rolled back). SQLite has no repair of its own, and Debian's sqlite3
// shell lacks the page reader its ".recover" needs, so the rows are read
// here: each table in rowid order until a damaged page stops the scan, then
// backwards from its end, then row by row across the gap between, so that
// only the rows on damaged pages are lost.
class SongFileRecovery {
public:
    struct Result {
        // The new song file, put in place whole; empty when nothing came back.
        QString RecoveredFile;
        int Songs = 0;
        int UsageRecords = 0;
        // Why nothing came back.
        QString Problem;
        // Why the damaged file's category file was not copied beside the
        // new one, when it was not.
        QString CategoryProblem;
    };

    // Builds "<name> recovered.mdb" (or "<name> recovered N.mdb", the lowest
    // free N from 2) beside damaged, holding the rows read from it, and its
    // category file from damaged's. The new file's "Record ID tracking" is
    // at least its largest record ID. It passes the song file checks
    // (version 1.5, integrity) before it takes its name, or is removed.
    static Result Recover(const QString& damaged);

    // The name the recovered file of damaged gets.
    static QString RecoveredName(const QString& damaged);
};
