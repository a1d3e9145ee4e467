#pragma once

#include <QString>

// Compacting and checking whole song files, as the navigation window's tools
// menu offers them.
class SongFileMaintenance {
public:
    // The scratch copy is made beside the song file, so that putting it in
    // place is a rename within one folder.
    static QString ScratchFileFor(const QString& songFile);

    // Compacts the song file into the scratch file and renames that over the
    // song file only when the compaction succeeded: a failure leaves the song
    // file as it was. A scratch file left from an earlier failure is deleted
    // first. On failure *code and *description tell why.
    static bool Compact(const QString& songFile, int* code, QString* description);
    // Runs the integrity check. SQLite cannot repair a damaged file, so this
    // only reports whether the file is sound.
    static bool Check(const QString& songFile, int* code, QString* description);

    // The same with the messages the user sees, and the hourglass meanwhile.
    static bool CompactWithMessages(const QString& songFile);
    static bool RepairWithMessages(const QString& songFile);
};
