// The automatic backups' list file "Canticorama backups.dat" in a backup
// folder, which may have come from another computer: read a line at a time
// into the slot written last and at most 25 descriptions; the next slot lies
// in the ring; a backup recorded and written reads back as recorded.
#include "core/SongBackupRing.h"
#include "tests/fuzz/FuzzHome.h"

#include <QDateTime>
#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString folder = FuzzHome::Instance().File(QStringLiteral("backups"));
    QDir().mkpath(folder);
    const SongBackupRing ring(folder);
    FuzzHome::Write(ring.ListFile(), FuzzHome::Bytes(data, size));
    SongBackupRing::List list;
    QString error;
    const SongBackupRing::ReadResult read = ring.ReadList(&list, &error);
    FuzzHome::Require(read != SongBackupRing::ReadResult::CannotOpen, "the list opens");
    if (read == SongBackupRing::ReadResult::TooLong) {
        FuzzHome::Require(!error.isEmpty(), "a list too long says so");
        return 0;
    }
    FuzzHome::Require(list.lastSlot >= 0 && list.lastSlot <= SongBackupRing::MaxSlots,
                      "the slot written last lies in the ring");
    FuzzHome::Require(list.descriptions.size() <= SongBackupRing::MaxSlots,
                      "at most 25 descriptions");
    for (int keep = 0; keep <= SongBackupRing::MaxSlots + 1; ++keep) {
        const int next = list.NextSlot(keep);
        FuzzHome::Require(next >= 1 && next <= std::clamp(keep, 1, SongBackupRing::MaxSlots),
                          "the next slot lies among those kept");
    }

    // The editor's backup: the next slot recorded and the list written.
    const int slot = list.NextSlot(5);
    const QString description =
        SongBackupRing::Description(slot, QStringLiteral("/home/user/Hymns, old.mdb"),
                                    QDateTime(QDate(2026, 12, 6), QTime(9, 30)));
    SongBackupRing::List recorded = list;
    recorded.Record(slot, description);
    FuzzHome::Require(ring.WriteList(recorded, &error), "the list is written");
    SongBackupRing::List again;
    FuzzHome::Require(ring.ReadList(&again, &error) == SongBackupRing::ReadResult::Read,
                      "the written list reads");
    FuzzHome::Require(again.lastSlot == slot, "the slot written last reads back");
    FuzzHome::Require(again.descriptions.size() == recorded.descriptions.size(),
                      "every description reads back");
    FuzzHome::Require(again.descriptions.value(slot - 1) == description,
                      "the new description reads back the same");
    // A description read from a foreign list loses what the reader drops
    // (leading blanks, a pair of quotes) once; written again it stays.
    FuzzHome::Require(ring.WriteList(again, &error), "the list is written again");
    SongBackupRing::List third;
    ring.ReadList(&third, &error);
    FuzzHome::Require(third.descriptions.size() == again.descriptions.size() &&
                          third.lastSlot == again.lastSlot,
                      "a list written twice reads the same");
    return 0;
}
