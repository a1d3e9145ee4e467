// The usage purge by period: the period's two dates as the user types them
// (lines 1 and 2 of the input) over usage records whose stored dates come
// from a song file (the further lines, one record each). A period that reads
// deletes exactly the records dated in it and keeps every other one, those
// whose date does not read among them.
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "songs/SongFileLayout.h"
#include "tests/fuzz/FuzzHome.h"
#include "usage/UsageDates.h"
#include "usage/UsagePurge.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList lines =
        QString::fromUtf8(FuzzHome::Bytes(data, size)).split(QLatin1Char('\n'));
    const QDate today(2026, 12, 15);
    const std::optional<QDate> begin = UsageDates::ReadPeriodDate(lines.value(0), today);
    const std::optional<QDate> end = UsageDates::ReadPeriodDate(lines.value(1), today);
    if (begin)
        FuzzHome::Require(begin->isValid(), "a period date that reads is a date");
    if (!begin || !end)
        return 0;
    const QStringList stored = lines.mid(2, 50);

    static const QString path = FuzzHome::Instance().File(QStringLiteral("Purge.mdb"));
    static const QByteArray empty = [] {
        QFile::remove(path);
        SongFileLayout::CreateEmpty(path, SongFileLayout::Version15);
        return FuzzHome::Read(path);
    }();
    FuzzHome::Write(path, empty);
    DbConnection db;
    db.Open(path);
    QStringList kept;
    {
        DbTable usage(db, SongFileLayout::UsageTable());
        for (qsizetype i = 0; i < stored.size(); ++i) {
            usage.AddNew();
            usage.SetField(SongFileLayout::UsageTitle, QString::number(i));
            usage.SetField(SongFileLayout::UsageDate, stored.at(i));
            usage.Update();
            const std::optional<QDate> date = UsageDates::StoredDate(stored.at(i));
            if (!date || *date < *begin || *date > *end)
                kept << QString::number(i);
        }
    }
    const int deleted = UsagePurge::PurgeByDate(db, *begin, *end);
    FuzzHome::Require(deleted == stored.size() - kept.size(), "the records of the period deleted");
    QStringList left;
    for (const QVariant& title :
         DbTable(db, SongFileLayout::UsageTable()).FieldValues(SongFileLayout::UsageTitle))
        left << title.toString();
    FuzzHome::Require(left == kept, "every other record kept");
    return 0;
}
