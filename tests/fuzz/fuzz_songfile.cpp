// Any file opened as a song file and read through the program's own code:
// one song by its record ID, the song list in both orders, every record, the
// record IDs and the categories of the songs, a search over every song with
// the texts of its preview and printout, then a song added and found again.
// SQLite's own handling of a damaged file is trusted; what must hold is that
// this code survives whatever SQLite hands it.
#include "editor/SearchMatch.h"
#include "editor/SearchResultText.h"
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "songs/RecordIdIssuer.h"
#include "songs/SongByRecordId.h"
#include "songs/SongFile.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongRecord.h"
#include "tests/fuzz/FuzzHome.h"

namespace {

void ReadEverySong(SongFile& file, DbTable::Order order) {
    DbTable songs = file.Songs(order);
    const int count = songs.RecordCount();
    int seen = 0;
    for (bool more = songs.MoveFirst(); more; more = songs.MoveNext()) {
        const SongRecord record = SongRecord::Read(songs);
        SearchResultText::Preview(record);
        SearchResultText::PrintLine(record);
        QString hymnal, ccli;
        SongRecord::SplitSongNumber(record.Text(SongFileLayout::SongNumber), &hymnal, &ccli);
        CategoryMatches(QStringLiteral(" Hymns : Praise"), record.Text(SongFileLayout::Category));
        RecordIdValue(record.Field(SongFileLayout::RecordId));
        ++seen;
    }
    FuzzHome::Require(seen == count, "a walk meets every song once");
    for (bool more = songs.MoveLast(); more; more = songs.MovePrevious())
        songs.Values();
    if (songs.FieldCount() > SongFileLayout::Category) {
        const QVariantList titles = songs.FieldValues(SongFileLayout::Title);
        const QVariantList categories = songs.FieldValues(SongFileLayout::Category);
        FuzzHome::Require(titles.size() == count && categories.size() == count,
                          "a field of every song");
    }
    if (songs.FieldCount() > SongFileLayout::Key) {
        const SearchResults all = SearchMatch(QString(), QString()).Find(songs);
        FuzzHome::Require(all.Count() == count, "an empty phrase finds every song");
        SearchResultText::ByNumber(all.SongNumbers);
        SearchMatch(QStringLiteral("É%_'"), QStringLiteral("g")).Find(songs);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzHome::Instance().File(QStringLiteral("Fuzzed.mdb"));
    FuzzHome::Write(path, FuzzHome::Bytes(data, size));
    SongFileVersion(path);
    // The reading of one song by its ID, as the console, the queue list
    // editor, the format window and merge make it: a file that is there is
    // never taken for a missing one, and the file is let go whatever happened.
    const SongByRecordId read = SongByRecordId::Read(path, QStringLiteral(" 1"));
    FuzzHome::Require(read.Why() != SongByRecordId::Failure::CannotOpen,
                      "a file that is there is read or refused for what it holds");
    FuzzHome::Require(DbConnection::OpenConnections(path) == 0, "the reading lets go of the file");
    try {
        SongFile file;
        file.Open(path);
        file.SongCount();
        ReadEverySong(file, DbTable::TitleOrder);
        ReadEverySong(file, DbTable::StoredOrder);
        RecordIdIssuer::LargestRecordId(file.Connection());
        const qint64 id = file.AddSong();
        DbTable songs = file.Songs();
        FuzzHome::Require(SongFile::FindRecordId(songs, id), "an added song is found by its ID");
        FuzzHome::Require(songs.Text(SongFileLayout::UseDefaultSetup) == QLatin1String("No"),
                          "an added song uses its own setup");
    } catch (const DbError&) {
        // The message a user gets; reporting it is the callers' part.
    }
    return 0;
}
