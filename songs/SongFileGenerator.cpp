#include "songs/SongFileGenerator.h"

#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "platform/DbTransaction.h"
#include "platform/DbValues.h"
#include "songs/RecordIdIssuer.h"

#include <QStringList>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {
const char* const words[] = {"Grace",    "Glory",   "Holy",  "Mercy", "River",    "Light",
                             "Shepherd", "Morning", "Crown", "Rock",  "Fountain", "Praise"};
constexpr int wordCount = int(sizeof(words) / sizeof(words[0]));

QString lyric(int id, const char* part, int n) {
    return QStringLiteral("%1 %2 of song %3, line one\r\nline two\r\nline three\r\nline four")
        .arg(QString::fromLatin1(part))
        .arg(n)
        .arg(id);
}
} // namespace

QString SongFileGenerator::TitleOf(int id) {
    // A scrambled start word, so stored order and title order differ.
    const int scrambled = int((qint64(id) * 7919) % 10007);
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(words[scrambled % wordCount])).arg(id);
}

void SongFileGenerator::Write(const QString& path, int count, SongFileLayout::Version version) {
    SongFileLayout::CreateEmpty(path, version);
    DbConnection db;
    db.Open(path);
    DbTransaction transaction(db);
    const int fields = version == SongFileLayout::Version15 ? SongFileLayout::FieldCount
                                                            : SongFileLayout::FieldCount10;
    QStringList columns, marks;
    for (int f = 0; f < fields; ++f) {
        columns << DbConnection::QuoteName(SongFileLayout::FieldName(f));
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO \"Song list\" (%1) VALUES (%2)")
                            .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    try {
        SQLite::Statement insert(db.Handle(), sql.toStdString());
        for (int id = 1; id <= count; ++id) {
            QVariant values[SongFileLayout::FieldCount];
            values[SongFileLayout::Title] = TitleOf(id);
            values[SongFileLayout::Author] = QStringLiteral("Author %1").arg(id % 97);
            values[SongFileLayout::RecordId] = qint64(id);
            values[SongFileLayout::Copyright] = QStringLiteral("1900");
            values[SongFileLayout::Publisher] = QStringLiteral("Public domain");
            for (int v = 1; v <= 3; ++v)
                values[SongFileLayout::Verse(v)] = lyric(id, "Verse", v);
            values[SongFileLayout::SongNumber] = QString::number(id);
            values[SongFileLayout::PlayOrder] =
                id % 3 == 0 ? QStringLiteral("Verse 1\r\nChorus 1\r\nVerse 2\r\nChorus 1\r\n")
                            : QString();
            values[SongFileLayout::Chorus(1)] = lyric(id, "Chorus", 1);
            values[SongFileLayout::VersionMarker] =
                qint64(version == SongFileLayout::Version15 ? 1 : 0);
            values[SongFileLayout::Category] =
                id % 2 == 0 ? QStringLiteral("Praise") : QStringLiteral(" Faith : Prayer");
            values[SongFileLayout::Key] = QStringLiteral("G");
            values[SongFileLayout::UseDefaultSetup] = QStringLiteral("No");
            for (int f = 0; f < fields; ++f)
                BindValue(insert, f + 1, values[f]);
            insert.exec();
            insert.reset();
        }
    } catch (const SQLite::Exception& e) {
        throw DbError(QString::fromUtf8(e.what()));
    }
    DbTable tracking(db, SongFileLayout::TrackingTable());
    tracking.MoveFirst();
    tracking.Edit();
    tracking.SetField(0, RecordIdIssuer::FormatId(count));
    tracking.Update();
    transaction.Commit();
}
