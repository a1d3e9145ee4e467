/*
 * Times a merge between two 10,000-song files and the upgrade of an older file, each run on a
 * fresh copy of a template. The templates and the merge source are written once into a shared
 * temporary folder that goes with the program. The clock is stopped while a copy is put in place
 * and a backup removed, and an unexpected outcome is reported as an error.
 */
#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "platform/DbTransaction.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileLayout.h"
#include "utilities/convert/SongFileUpgrade.h"
#include "utilities/merge/MergeLists.h"
#include "utilities/merge/SongMerge.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int songCount = 10000;
constexpr int usageCount = 200000;

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// A 10,000-song source with 200,000 usage records spread over its titles.
const QString& mergeSource() {
    static const QString path = [] {
        const QString p = folder().filePath(QStringLiteral("Source.mdb"));
        SongFileGenerator::Write(p, songCount);
        DbConnection db;
        db.Open(p);
        DbTransaction transaction(db);
        DbTable usage(db, SongFileLayout::UsageTable());
        QList<QVariantList> rows;
        rows.reserve(usageCount);
        // The titles are taken in turn, so each of the 10,000 gets 20 records. The day is padded
        // to two digits: i = 4 gives 05.
        for (int i = 0; i < usageCount; ++i)
            rows << QVariantList{
                SongFileGenerator::TitleOf(1 + i % songCount),
                QStringLiteral("2026-12-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                QStringLiteral("10:30:00"), QStringLiteral("Projection"), qint64(1)};
        usage.AddRows({0, 1, 2, 3, 4}, rows);
        transaction.Commit();
        return p;
    }();
    return path;
}

const QString& template10(const QString& name, SongFileLayout::Version version) {
    // Keyed by name alone: a second call with the same name gives the first file whatever the
    // version, so each version needs its own name.
    static QHash<QString, QString> made;
    if (!made.contains(name)) {
        const QString p = folder().filePath(name);
        SongFileGenerator::Write(p, songCount, version);
        made.insert(name, p);
    }
    // This refers into the hash, where a later insert may move the entry, so use it before asking
    // for another template.
    return made[name];
}
} // namespace

// "Merge!" with every song of a 10,000-song source ticked into a 10,000-song
// destination, usage records included: the backup, the songs and the
// usage records of their titles, in one transaction.
static void merge_10k_ms(benchmark::State& state) {
    const QString& source = mergeSource();
    const QString& destinationTemplate =
        template10(QStringLiteral("Destination.mdb"), SongFileLayout::Version15);
    // Read once ahead of the loop, so that reading the list is not timed.
    const SongList list = MergeLists::ReadOne(source);
    const QString destination = folder().filePath(QStringLiteral("Merged.mdb"));
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy does not overwrite: without the removal the next run would merge into the
        // file already merged.
        QFile::remove(destination);
        QFile::copy(destinationTemplate, destination);
        state.ResumeTiming();
        const SongMerge::Result result =
            SongMerge::Run(SongMerge::AllTicked(source, destination, list, true));
        // Every song is ticked, so all 200,000 usage records must be copied.
        if (result.outcome != SongMerge::Outcome::Merged || result.usageCopied != usageCount)
            state.SkipWithError("the merge failed");
        state.PauseTiming();
        QFile::remove(result.backupPath);
        state.ResumeTiming();
    }
}
BENCHMARK(merge_10k_ms)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The upgrade of a 10,000-song version 1.0 file, its backup copy included.
static void convert_10k_ms(benchmark::State& state) {
    const QString& old = template10(QStringLiteral("Old.mdb"), SongFileLayout::Version10);
    const QString path = folder().filePath(QStringLiteral("Converted.mdb"));
    for (auto _ : state) {
        state.PauseTiming();
        // A file left from the last run would already be upgraded, so each run starts from the old
        // version again.
        QFile::remove(path);
        QFile::copy(old, path);
        state.ResumeTiming();
        QString backup;
        if (SongFileUpgrade::Upgrade(path, &backup) != SongFileUpgrade::Outcome::Converted)
            state.SkipWithError("the upgrade failed");
        state.PauseTiming();
        QFile::remove(backup);
        state.ResumeTiming();
    }
}
BENCHMARK(convert_10k_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
