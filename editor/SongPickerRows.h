#pragma once

#include <QStringList>

class DbTable;

// The rows of the song editor's picker: for each song that the category
// filter takes, as ListedSongs lists them (at most ListedSongs::MaxSongs, in
// title order), its title, record ID (as text) and hymnal number, at the
// same position of the three lists.
struct SongPickerRows {
    QStringList Titles;
    QStringList RecordIds;
    QStringList SongNumbers;
    // The file holds more songs the filter takes than the rows.
    bool Cut = false;

    // Reads only the four fields it needs of the songs it lists; the cursor
    // does not move.
    static SongPickerRows Fill(const DbTable& songs, const QString& filter);
};
