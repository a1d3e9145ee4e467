#include "songs/ListedSongs.h"

#include "platform/DbTable.h"

#include <QLocale>

ListedSongs ListedSongs::Read(const DbTable& songs, const QList<int>& fields, const Filter& keep,
                              int maxSongs) {
    ListedSongs listed;
    QList<QVariantList> stored;
    songs.VisitStoredRows(fields, [&](const QVariantList& values) {
        if (keep && !keep(values))
            return true;
        if (stored.size() >= maxSongs) {
            listed.m_cut = true;
            return false;
        }
        stored.append(values);
        return true;
    });
    QVariantList titles;
    titles.reserve(stored.size());
    for (const QVariantList& values : stored)
        titles.append(values.value(0));
    listed.m_rows.reserve(stored.size());
    for (int at : DbTable::TitleOrderOf(titles))
        listed.m_rows.append(std::move(stored[at]));
    return listed;
}

QString ListedSongs::CutMessage(int maxSongs) {
    // Counts as the program writes them elsewhere: 100,000.
    const QString count = QLocale(QLocale::English).toString(maxSongs);
    return QStringLiteral("The song file holds more than %1 songs. The song list shows the first "
                          "%1 of them in the order they were stored, sorted by title; the song "
                          "file keeps every song.")
        .arg(count);
}
