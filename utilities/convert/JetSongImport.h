#pragma once

#include "utilities/convert/SongFileUpgrade.h"

#include <QString>

class JetSource;

// Song files from the program's Windows days are Jet databases. convert
// reads one through the Jet source (libmdb) and puts an SQLite song file of
// version 1.5 in its place, keeping the Jet file as the backup copy: the
// songs in stored order with their fields by position and marker 1, the
// record ID tracking value and the usage records (dates as ISO date and
// time texts). The category file beside it is not touched.
class JetSongImport {
public:
    // The version by the song file version rule, read from the Jet source:
    // field 31 of the first stored row of "Song list" (the name in any letter
    // case), 0 giving 1.0 and 1 giving 1.5; -1 for no such table, no row, too
    // few fields or another marker.
    static float Version(const JetSource& source);
    // The same for the Jet file at path; -1 when it cannot be opened.
    static float Version(const QString& path);

    // The import, for a Jet file that Version accepts: the backup copy of the
    // Jet file first (" backup 1" upward), then a new file from the template
    // schema beside path, filled in one transaction and renamed over path. A
    // failure leaves path untouched and removes the new file and the backup
    // copy. backupPath (may be null) gets the backup's path on success.
    static SongFileUpgrade::Outcome Import(const QString& path, QString* backupPath = nullptr);
    // The rows of source written into the open, empty version 1.5 song file
    // db, inside the caller's transaction; throws DbError.
    static void CopyTables(const JetSource& source, DbConnection& db);
};
