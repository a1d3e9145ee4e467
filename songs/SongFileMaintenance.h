#pragma once

#include <QString>

// Compacting and checking whole song files: what the navigation window's
// Compact and Repair run, and the one place either is done.
class SongFileMaintenance {
public:
    // How long compact and check wait for another program's lock on the file
    // before they give up and report it busy.
    static constexpr int BusyTimeoutMs = 2000;

    // Compacts the song file into a scratch file made beside it (under a
    // name of the program's own, so that putting it in place is a rename
    // within one folder and no file of the user's is ever taken for it) and
    // renames that over the song file only when the compaction succeeded: a
    // failure leaves the song file as it was. The compacted file keeps the
    // original's permissions. A song file this process holds open is
    // refused. On failure *code (SQLite's result
    // code) and *description tell why; either may be null.
    static bool Compact(const QString& songFile, int* code, QString* description);
    // Runs the integrity check. SQLite cannot repair a damaged file, so this
    // only reports whether the file is sound; a journal left by a crash is
    // rolled back first.
    static bool Check(const QString& songFile, int* code, QString* description);
};
