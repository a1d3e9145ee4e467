/*
 * Fills the picker's parallel lists from a single read of the songs, with the category filter
 * applied during that read.
 */
#include "editor/SongPickerRows.h"

#include "platform/DbTable.h"
#include "songs/ListedSongs.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "songs/clsCategories.h"

SongPickerRows SongPickerRows::Fill(const DbTable& songs, const QString& filter) {
    using L = SongFileLayout;
    // The field order here fixes the indexes used below: 0 title, 1 record ID, 2 song number, 3
    // category.
    const ListedSongs listed =
        ListedSongs::Read(songs, {L::Title, L::RecordId, L::SongNumber, L::Category},
                          [&filter](const QVariantList& song) {
                              return clsCategories::FilterTakes(filter, song[3].toString());
                          });
    SongPickerRows rows;
    for (const QVariantList& song : listed.Rows()) {
        QString hymnal;
        QString ccli;
        // The split yields both halves; the picker uses only the hymnal one.
        SongRecord::SplitSongNumber(song[2].toString(), &hymnal, &ccli);
        rows.Titles << song[0].toString();
        rows.RecordIds << song[1].toString();
        rows.SongNumbers << hymnal;
    }
    rows.Cut = listed.Cut();
    return rows;
}
