#pragma once

#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "songs/SongFileLayout.h"

#include <QList>
#include <QString>
#include <QTest>
#include <utility>

// A song's fields written straight into a song file, and read back as the
// file holds them, found by the song's title.
namespace SongFields {
inline void Edit(const QString& songFile, const QString& title,
                 const QList<std::pair<int, QString>>& fields) {
    DbConnection db;
    db.Open(songFile);
    DbTable songs(db, SongFileLayout::SongTable(), DbTable::TitleOrder);
    QVERIFY(songs.FindFirst(SongFileLayout::Title,
                            [&](const QVariant& v) { return v.toString() == title; }));
    songs.Edit();
    for (const auto& [field, value] : fields)
        songs.SetField(field, value);
    songs.Update();
}

inline QString Read(const QString& songFile, const QString& title, int field) {
    DbConnection db;
    db.Open(songFile, DbConnection::ReadOnly);
    DbTable songs(db, SongFileLayout::SongTable(), DbTable::TitleOrder);
    if (!songs.FindFirst(SongFileLayout::Title,
                         [&](const QVariant& v) { return v.toString() == title; }))
        qFatal("The song %s is gone", qPrintable(title));
    return songs.Text(field);
}
} // namespace SongFields
