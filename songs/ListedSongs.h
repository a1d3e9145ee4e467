#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class DbTable;

// The songs a song list shows: at most MaxSongs of them, the first in
// stored order that the list's filter keeps, shown in the "Song" index order
// (title without regard to case, equal titles in stored order). A song file
// of a million songs kept the console busy for seconds and hundreds of
// megabytes before it showed; read this way, a list costs no more in a file
// of millions than in one of MaxSongs.
class ListedSongs {
public:
    // More than any hymnal, song book or licence catalogue holds.
    static constexpr int MaxSongs = 100000;
    using Filter = std::function<bool(const QVariantList& values)>;

    // The fields of the songs, the first of them the title; a filter gets
    // each song's values and says whether the list takes it. Throws DbError.
    static ListedSongs Read(const DbTable& songs, const QList<int>& fields, const Filter& keep = {},
                            int maxSongs = MaxSongs);

    // Each song's values, in title order.
    const QList<QVariantList>& Rows() const { return m_rows; }
    // Whether the file holds more songs the filter takes than the list has.
    bool Cut() const { return m_cut; }
    // What a window says, once, of a list it shows cut.
    static QString CutMessage(int maxSongs = MaxSongs);
    static QString CutTitle() { return QStringLiteral("Song list cut!"); }

private:
    QList<QVariantList> m_rows;
    bool m_cut = false;
};
