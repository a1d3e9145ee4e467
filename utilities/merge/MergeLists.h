#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// What the merge window lists of a song file: the titles in the "Song" index
// order and, in step with them, the record IDs as text.
struct SongList {
    QStringList titles;
    QStringList ids;
};

// The loading of both lists (GetReady) and the song view's reading, apart
// from the window.
class MergeLists {
public:
    enum class Load { Loaded, DifferentVersions, Failed };
    // Both files of one version read into source and destination; a file
    // that cannot be read, or a song without a title or record ID value,
    // fails the load (the lists stay empty).
    static Load Read(const QString& sourcePath, const QString& destinationPath, SongList* source,
                     SongList* destination);
    static SongList ReadOne(const QString& path); // throws DbError

    // The view of the song whose record ID (compared by number) is id in the
    // file; "" when the file no longer holds it or cannot be read.
    static QString SongViewText(const QString& path, const QString& id);
};
