#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What a run of the program that was ended in the middle of a save leaves in
// a folder: the save's temporary file beside the file it was to replace
// ("Sunday.que.AbcDeF", Qt's atomic save adding six random letters) and the
// scratch file of a song file being compacted (".compact-XXXXXX"). Cleared
// at start, once this instance holds the program folder. Only what is surely
// the program's own goes: a file of the user's is never taken for one, so a
// leftover whose random letters look like a word ("Sunday.que.backup") stays,
// as does one made since the start began (another of the program's tools
// may be saving in the folder at this moment).
class FolderLeftovers {
public:
    // Whether a file of that name is one of the program's leftovers.
    static bool IsLeftoverName(const QString& fileName);
    // Removes the leftovers in the folder (not its subfolders) last changed
    // before `before`; returns their names. One that cannot be removed is
    // reported on the error output with the folder and the reason, and kept.
    static QStringList Clear(const QString& folder, const QDateTime& before);
};
