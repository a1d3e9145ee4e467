#pragma once

#include <QStringList>

// The songs a search found, in title order: entry k of each list belongs to
// the same song. The record IDs and song numbers are the song's fields as
// text (the song number field holds "hymnal" or "hymnal:ccli").
struct SearchResults {
    QStringList Titles;
    QStringList RecordIds;
    QStringList SongNumbers;

    int Count() const { return int(Titles.size()); }
    bool IsEmpty() const { return Titles.isEmpty(); }
    void Clear() {
        Titles.clear();
        RecordIds.clear();
        SongNumbers.clear();
    }
};
