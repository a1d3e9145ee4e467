#pragma once

#include <QString>
#include <QStringList>

class FileStamp;

// The one place where the program removes a file or puts one in another's
// place. It removes only what it can show it made: a file under a name of
// its own (the shape AtomicFile gives its temporaries, which no user gives a
// file), a file this run created where nothing stood (and which is still
// that file), or a file under one of the exact names the program gives its
// own files in a folder of its own (the backup ring's slots). A file that
// merely looks like one of these (a prefix, a name the user could hold, a
// whole folder) is refused and stays.
class OwnFiles {
public:
    // Makes a new empty file beside `path` under a name of the program's own,
    // created where nothing stood; "" when none can be made (*error says why).
    static QString MakeScratch(const QString& beside, QString* error = nullptr);
    // The same, open for writing: the descriptor (-1 on failure, with
    // *error the errno), and *path the name.
    static int CreateScratch(const QString& beside, QString* path, int* error);
    // Creates path as a new empty file; false, leaving whatever is there,
    // when anything holds the name.
    static bool MakeNew(const QString& path, QString* error = nullptr);
    // Whether the program can show it made the file at path.
    static bool IsOwn(const QString& path);

    // Removes a file the program made; a missing one counts as removed.
    // Refuses (false, *error saying why) a file it cannot show it made.
    static bool Remove(const QString& path, QString* error = nullptr);
    // Removes the file at path when its name is exactly one of `names`, the
    // names the program gives files of its own in that folder.
    static bool RemoveNamed(const QString& path, const QStringList& names,
                            QString* error = nullptr);
    // Removes a file the program copied, once the copy holds the same bytes:
    // what moving a user's file into a folder of the program leaves behind.
    static bool RemoveCopied(const QString& source, const QString& copy, QString* error = nullptr);
    // Removes a file of the user's that the program read and the user asked,
    // by a setting, to have removed once read (an imported download): only
    // a regular file (a link stays) that is still that file, unchanged since
    // `read` was taken before it was read (its identity, size and times).
    static bool RemoveImported(const QString& path, const FileStamp& read,
                               QString* error = nullptr);
    // Removes a folder once it is empty (what the program moved out of it
    // has left it so); a folder with anything in it stays.
    static bool RemoveEmptiedFolder(const QString& path, QString* error = nullptr);

    // Puts a file the program made in target's place, replacing the file
    // there (one the user chose to replace); `own` is gone after.
    static bool Replace(const QString& own, const QString& target, QString* error = nullptr);
    // Gives a file the program made a name nothing holds: false, leaving
    // both as they were, when anything holds the name.
    static bool PlaceNew(const QString& own, const QString& target, QString* error = nullptr);
    // Copies a regular file (links followed) to a name nothing holds: the
    // copy is made whole under a name of the program's own, then given the
    // name, so that a run ended in the middle leaves no part copy under it.
    // False, leaving what stands there, when anything holds the name.
    static bool CopyToNew(const QString& source, const QString& target, QString* error = nullptr);
    // Moves a file named as in RemoveNamed into another folder, replacing a
    // file of the same name there only when it too is so named.
    static bool MoveNamed(const QString& from, const QString& to, const QStringList& names,
                          QString* error = nullptr);
};
