#include "console/ConsoleSongList.h"

#include <QFileInfo>

#include "console/CurrentSong.h"
#include "platform/DbTable.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/clsCategories.h"

void ConsoleSongList::Clear() {
    Titles.clear();
    RecordIds.clear();
    Numbers.clear();
}

void ConsoleSongList::Fill(const DbTable& songs, const QString& category) {
    using L = SongFileLayout;
    Clear();
    // One read per field instead of one per song keeps a long file quick.
    const QVariantList titles = songs.FieldValues(L::Title);
    const QVariantList ids = songs.FieldValues(L::RecordId);
    const QVariantList numbers = songs.FieldValues(L::SongNumber);
    const bool all = category == AllSongs();
    const QVariantList categories = all ? QVariantList() : songs.FieldValues(L::Category);
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (!all && !CategoryMatches(category, categories[i].toString()))
            continue;
        Titles << titles[i].toString();
        RecordIds << ids[i].toString();
        Numbers << CurrentSong::ListNumber(numbers[i].toString());
    }
}

QStringList ConsoleSongList::CategoryEntries(const clsCategories& categories) {
    clsCategories texts = categories;
    const auto text = [&texts](int index) {
        texts.SetCategoryIndex(index);
        return texts.Category();
    };
    const auto defined = [](const QString& name) {
        return name.compare(clsCategories::NotDefined(), Qt::CaseInsensitive) != 0;
    };
    QStringList entries{AllSongs()};
    for (int k = 0; k < categories.CategoryCount(); ++k) {
        const QString group = text(6 * k);
        if (!defined(group))
            continue;
        entries << group;
        for (int i = 1; i <= 5; ++i) {
            const QString sub = text(6 * k + i);
            if (defined(sub))
                entries << QStringLiteral("  ") + group + QStringLiteral(" : ") + sub;
        }
    }
    return entries;
}

QString ConsoleSongList::SongFileOnOpening(const QString& current, const QString& defaultFile,
                                           bool queueWaiting) {
    if (!current.isEmpty() && QFileInfo::exists(current))
        return current;
    if (!defaultFile.isEmpty() && !queueWaiting && QFileInfo::exists(defaultFile))
        return defaultFile;
    return {};
}
