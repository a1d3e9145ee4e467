/*
 * Fills the console's song list from a song file, builds the entries of the category box and picks
 * the song file to open with. Titles, record IDs and numbers are parallel lists: one index means
 * one song in all three.
 */
#include "console/ConsoleSongList.h"

#include <QFileInfo>

#include "console/CurrentSong.h"
#include "platform/DbTable.h"
#include "songs/ListedSongs.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/clsCategories.h"

void ConsoleSongList::Clear() {
    m_titles.clear();
    m_recordIds.clear();
    m_numbers.clear();
    m_cut = false;
    m_listeners.Notify();
}

void ConsoleSongList::Fill(const DbTable& songs, const QString& category) {
    using L = SongFileLayout;
    // Clear notifies too, so listeners hear of the empty list first and of the filled one at the
    // end.
    Clear();
    // The fields are read in one pass over the file, not one pass per field
    // (each a walk over every song's lyrics) nor one read per song, and no
    // further than the list shows.
    const bool all = category == AllSongs();
    QList<int> wanted{L::Title, L::RecordId, L::SongNumber};
    // The values come in the order asked for, so the category must stay last: the filter reads it
    // as song[3], and without a filter it is not read.
    if (!all)
        wanted << L::Category;
    const ListedSongs listed = ListedSongs::Read(
        songs, wanted, all ? ListedSongs::Filter() : [&category](const QVariantList& song) {
            return CategoryMatches(category, song[3].toString());
        });
    m_titles.reserve(listed.Rows().size());
    m_recordIds.reserve(listed.Rows().size());
    m_numbers.reserve(listed.Rows().size());
    for (const QVariantList& song : listed.Rows()) {
        m_titles << song[0].toString();
        m_recordIds << song[1].toString();
        m_numbers << CurrentSong::ListNumber(song[2].toString());
    }
    m_cut = listed.Cut();
    m_listeners.Notify();
}

QStringList ConsoleSongList::CategoryEntries(const clsCategories& categories) {
    // Reading a category moves the index, so it is done on a copy.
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
        // Categories lie in blocks of six, a group and its five subcategories: group 2 is at 12,
        // its subcategories at 13 to 17. An undefined group hides its subcategories too.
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
    // A waiting queue holds back only the default file; a current file that exists is still taken.
    if (!current.isEmpty() && QFileInfo::exists(current))
        return current;
    if (!defaultFile.isEmpty() && !queueWaiting && QFileInfo::exists(defaultFile))
        return defaultFile;
    return {};
}
