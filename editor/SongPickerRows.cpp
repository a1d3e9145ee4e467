#include "editor/SongPickerRows.h"

#include "platform/DbTable.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "songs/clsCategories.h"

SongPickerRows SongPickerRows::Fill(const DbTable& songs, const QString& filter) {
    using L = SongFileLayout;
    const QVariantList titles = songs.FieldValues(L::Title);
    const QVariantList ids = songs.FieldValues(L::RecordId);
    const QVariantList numbers = songs.FieldValues(L::SongNumber);
    const QVariantList categories = songs.FieldValues(L::Category);
    SongPickerRows rows;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (!clsCategories::FilterTakes(filter, categories[i].toString()))
            continue;
        QString hymnal;
        QString ccli;
        SongRecord::SplitSongNumber(numbers[i].toString(), &hymnal, &ccli);
        rows.Titles << titles[i].toString();
        rows.RecordIds << ids[i].toString();
        rows.SongNumbers << hymnal;
    }
    return rows;
}
