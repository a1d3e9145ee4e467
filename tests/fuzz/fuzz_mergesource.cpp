// Any file as the merge's source: its list read as the merge window loads
// it, every song ticked, the merge into a song file of the program's own.
// Whatever the source holds, the destination stays sound and a merge is
// whole or absent.
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "songs/SongFile.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileMaintenance.h"
#include "tests/fuzz/FuzzHome.h"
#include "utilities/merge/MergeLists.h"
#include "utilities/merge/SongMerge.h"

#include <QDir>
#include <QFile>

namespace {
int Count(const QString& path) {
    SongFile file;
    file.Open(path, DbConnection::ReadOnly);
    return file.SongCount();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHome& home = FuzzHome::Instance();
    const QString source = home.File(QStringLiteral("Source.mdb"));
    const QString destination = home.File(QStringLiteral("Destination.mdb"));
    FuzzHome::Write(source, FuzzHome::Bytes(data, size));
    for (const QString& name : QDir(home.Path()).entryList({QStringLiteral("Destination*")}))
        QFile::remove(home.File(name));
    SongFileGenerator::Write(destination, 3);
    SongList list;
    try {
        list = MergeLists::ReadOne(source);
    } catch (const DbError&) {
        return 0;
    }
    FuzzHome::Require(list.titles.size() == list.ids.size(), "an ID for each title");
    if (!list.titles.isEmpty())
        MergeLists::SongViewText(source, list.ids.first());
    const SongMerge::Result result =
        SongMerge::Run(SongMerge::AllTicked(source, destination, list, true));
    const int count = Count(destination);
    if (result.outcome == SongMerge::Outcome::Merged)
        FuzzHome::Require(count == 3 + list.titles.size(), "every ticked song merged");
    else
        FuzzHome::Require(count == 3, "a failed merge leaves the destination");
    int code = 0;
    QString description;
    FuzzHome::Require(SongFileMaintenance::Check(destination, &code, &description),
                      "the destination stays sound");
    return 0;
}
