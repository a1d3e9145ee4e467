#pragma once

#include "console/ChangeListeners.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class clsCategories;
class DbTable;

// The console's song list: the titles of the open song file in the order of
// the "Song" index, with each song's record ID and list number (for the
// type-ahead box) at the same position, filtered by the category box.
class ConsoleSongList {
public:
    static QString AllSongs() { return QStringLiteral("All songs"); }

    // The songs' titles, record IDs and list numbers, one song a position.
    const QStringList& Titles() const { return m_titles; }
    const QStringList& RecordIds() const { return m_recordIds; }
    const QStringList& Numbers() const { return m_numbers; }

    void Clear();
    // Every song of the cursor's table whose category text matches the
    // category box's entry ("All songs" takes every song), as ListedSongs
    // reads them: at most ListedSongs::MaxSongs. Throws DbError, leaving the
    // list empty.
    void Fill(const DbTable& songs, const QString& category = AllSongs());
    // Whether the file holds more of those songs than the list.
    bool Cut() const { return m_cut; }

    // Listeners hear of each change.
    void Watch(std::function<void()> listener) { m_listeners.Add(std::move(listener)); }

    // The category box's entries: "All songs", then each group's name
    // followed by two blanks, the group's name, " : " and the name of each of
    // its sub-categories; what is "Not defined" has no entry, and a group
    // that is hides its sub-categories too.
    static QStringList CategoryEntries(const clsCategories& categories);

    // The song file the console opens on: the current one while it exists,
    // else the default song file when it exists and no queue file waits to
    // be loaded (the queue names its own), else none ("").
    static QString SongFileOnOpening(const QString& current, const QString& defaultFile,
                                     bool queueWaiting);

private:
    QStringList m_titles, m_recordIds, m_numbers;
    bool m_cut = false;
    ChangeListeners<> m_listeners;
};
