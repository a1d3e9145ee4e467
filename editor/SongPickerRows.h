#pragma once

#include <QStringList>

class DbTable;

// The rows of the song editor's picker: for each song that the category
// filter takes, in the order of the cursor, its title, record ID (as text)
// and hymnal number, at the same position of the three lists.
struct SongPickerRows {
    QStringList Titles;
    QStringList RecordIds;
    QStringList SongNumbers;

    // Reads only the four fields it needs of every song; the cursor does not move.
    static SongPickerRows Fill(const DbTable& songs, const QString& filter);
};
