#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What a run of the program that was ended in the middle of a save leaves in
// a folder: the save's temporary file beside the file it was to replace, or
// the scratch file of a song file being compacted, both named as AtomicFile
// names its temporaries (a name of the program's own, which no user gives a
// file). Cleared at start, once this instance holds the program folder. Only
// what is surely the program's own goes: a file of any other name stays,
// whatever it looks like ("Songs.mdb.BackUp", "Sunday.que.MyCopy", and the
// temporaries of older versions, named so), as does one made since the start
// began (another of the program's tools may be saving in the folder at this
// moment).
class FolderLeftovers {
public:
    // Whether a file of that name is one of the program's leftovers.
    static bool IsLeftoverName(const QString& fileName);
    // Removes the leftovers in the folder (not its subfolders) last changed
    // before `before`; returns their names. One that cannot be removed is
    // reported on the error output with the folder and the reason, and kept.
    static QStringList Clear(const QString& folder, const QDateTime& before);
};
