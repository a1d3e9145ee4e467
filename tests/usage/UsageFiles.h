#pragma once

#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "songs/SongFile.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <QFile>
#include <QString>
#include <QVariant>
#include <SQLiteCpp/Database.h>

// Song files with chosen usage records, for the usage tests and benchmarks.
namespace UsageFiles {

// A song file with one song of each title (with its song number field) and
// no usage record.
inline void Create(const QString& path, const QList<QPair<QString, QString>>& songs,
                   SongFileLayout::Version version = SongFileLayout::Version15) {
    SongFileLayout::CreateEmpty(path, version);
    SongFile file;
    file.Open(path);
    for (const auto& [title, number] : songs) {
        SongRecord song;
        song.SetField(SongFileLayout::Title, title);
        song.SetField(SongFileLayout::SongNumber, number);
        file.AddSong(song);
    }
}

// Appends a usage record; fields after the table's last are left out.
inline void Use(const QString& path, const QVariant& title, const QVariant& date,
                const QVariant& kind = QStringLiteral("Projection")) {
    DbConnection db;
    db.Open(path);
    DbTable usage(db, SongFileLayout::UsageTable());
    usage.AddNew();
    usage.SetField(SongFileLayout::UsageTitle, title);
    usage.SetField(SongFileLayout::UsageDate, date);
    usage.SetField(SongFileLayout::UsageTime, QStringLiteral("10:30:00"));
    if (usage.FieldCount() > SongFileLayout::UsageKind) {
        usage.SetField(SongFileLayout::UsageKind, kind);
        usage.SetField(SongFileLayout::UsageCount, qint64(1));
    }
    usage.Update();
}

// Runs SQL on the file straight through SQLite: many rows at once, triggers.
inline void Sql(const QString& path, const QString& statements) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    db.exec(statements.toStdString());
}

// count records of title on date in one statement.
inline void Uses(const QString& path, const QString& title, const QString& date, int count,
                 const QString& kind = QStringLiteral("Projection")) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement insert(
        db, "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
            "INSERT INTO \"Useage tracking data\" SELECT ?, ?, '10:30:00', ?, 1 FROM n");
    insert.bind(1, count);
    insert.bind(2, title.toStdString());
    insert.bind(3, date.toStdString());
    insert.bind(4, kind.toStdString());
    insert.exec();
}

// The report of the example: 1/1/2004 to 12/31/2004, no minimum, three songs
// first met in the order shown last, middle, first.
inline QString ExampleReport() {
    return QStringLiteral(
        "Report period is from 1/1/2004 to 12/31/2004.\r\n"
        "\r\n"
        "Song:               CCLI#:  Projected:  Printed:  Copy/paste:     Total:\r\n"
        "\r\n"
        "River of Peace       123      3           1          0             4\r\n"
        "Morning Light         -       2           0          0             2\r\n"
        "Hymn of the Harvest  567      1           0          1             2\r\n");
}

inline QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QStringList UsageTitles(const QString& path) {
    DbConnection db;
    db.Open(path, DbConnection::ReadOnly);
    DbTable usage(db, SongFileLayout::UsageTable());
    QStringList titles;
    for (const QVariant& t : usage.FieldValues(SongFileLayout::UsageTitle))
        titles << t.toString();
    return titles;
}

} // namespace UsageFiles
