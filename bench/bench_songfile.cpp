#include "console/ConsoleSongList.h"
#include "platform/DbTable.h"
#include "songs/SongByRecordId.h"
#include "songs/SongFile.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/UsageRecords.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int songCount = 10000;

// One generated 10,000-song file shared by the benchmarks of this program.
const QString& songFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("bench.mdb"));
        SongFileGenerator::Write(p, songCount);
        return p;
    }();
    return path;
}
} // namespace

// What the console and the editor do when a song file is opened: every title
// in the "Song" index order.
static void songfile_open_read_titles_10000(benchmark::State& state) {
    const QString& path = songFile();
    for (auto _ : state) {
        SongFile file;
        file.Open(path, DbConnection::ReadOnly);
        DbTable songs = file.Songs(DbTable::TitleOrder);
        const QVariantList titles = songs.FieldValues(SongFileLayout::Title);
        benchmark::DoNotOptimize(titles.size());
    }
}

// The editor's walk through the songs, record by record, in the same order.
static void songfile_walk_records_10000(benchmark::State& state) {
    const QString& path = songFile();
    for (auto _ : state) {
        SongFile file;
        file.Open(path, DbConnection::ReadOnly);
        DbTable songs = file.Songs(DbTable::TitleOrder);
        qsizetype total = 0;
        for (bool ok = songs.MoveFirst(); ok; ok = songs.MoveNext())
            total += songs.Text(SongFileLayout::Title).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(songfile_walk_records_10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(songfile_open_read_titles_10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Loading a queued song: find it by record ID in an open song file.
static void songfile_find_by_record_id_10000(benchmark::State& state) {
    SongFile file;
    file.Open(songFile(), DbConnection::ReadOnly);
    DbTable songs = file.Songs(DbTable::TitleOrder);
    qint64 id = 1;
    for (auto _ : state) {
        id = id * 7 % songCount + 1;
        benchmark::DoNotOptimize(SongFile::FindRecordId(songs, id));
    }
}
BENCHMARK(songfile_find_by_record_id_10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// One usage record written for a song near the end of the stored order.
static void record_song_usage_10000(benchmark::State& state) {
    const QString& path = songFile();
    for (auto _ : state)
        RecordSongUsage(path, songCount - 3, QStringLiteral("Projection"), 1, false);
}
BENCHMARK(record_song_usage_10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The song file as the console opens it for a service: its version checked,
// its song list (titles, record IDs and numbers in the "Song" index order)
// read, and the queue's first song read by its record ID.
static void songfile_console_opening_10000(benchmark::State& state) {
    const QString& path = songFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SongFileVersion(path));
        SongFile file;
        file.Open(path);
        DbTable songs = file.Songs(DbTable::TitleOrder);
        songs.MoveLast();
        ConsoleSongList list;
        list.Fill(songs);
        file.Close();
        const SongByRecordId first =
            SongByRecordId::Read(path, QVariant(qint64(songCount * 42 / 100)));
        benchmark::DoNotOptimize(first.Found() && list.Titles().size() == songCount);
    }
}
BENCHMARK(songfile_console_opening_10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
