#include "editor/SongSearch.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"
#include "songs/SongFileGenerator.h"
#include "tests/support/RecordingPrinter.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {
// Answers the printout's two questions (by song number, one copy) and
// counts any other: a search that asks one has failed.
class CountingPrompter : public Prompter {
public:
    int MsgBox(const QString&, int, const QString& title) override {
        if (title == QLatin1String("Select sort option"))
            return vbYes;
        ++asked;
        return vbOK;
    }
    std::optional<int> PrintDialog(QWidget*) override { return 1; }
    int asked = 0;
};

CountingPrompter& Asked() {
    static CountingPrompter prompter;
    return prompter;
}

// The 10,000-song file of made-up songs: a song's lyrics name its record ID
// ("Verse 1 of song 123, line one"), and its title and number hold it too.
const QString& songFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        ProgramFolder::Seed();
        Services::SetPrompter(&Asked());
        clsOptions::Instance().ApplyBuiltInDefaults();
        const QString p = dir.filePath(QStringLiteral("bench.mdb"));
        SongFileGenerator::Write(p, 10000);
        return p;
    }();
    return path;
}
} // namespace

// One search of the 10,000 songs by phrase: "123" (found in 20 songs) and
// a phrase no song holds, each in turn; the figure is one search.
static void search_phrase_10k_ms(benchmark::State& state) {
    SongSearch search;
    search.SearchSongFileName = songFile();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        search.Search(QStringLiteral("123"), QString());
        const int found = search.Results.Count();
        search.Search(QStringLiteral("no such words"), QString());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() / 2);
        if (found < 2 || found > 40 || !search.Results.IsEmpty() || Asked().asked)
            state.SkipWithError("the searches did not find what the file holds");
    }
}
BENCHMARK(search_phrase_10k_ms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The results printout of every song (an empty phrase), ordered by song
// number, one copy, to a printer that keeps the lines drawn in memory.
static void search_print_by_number_10k_ms(benchmark::State& state) {
    RecordingPrinter printer;
    SongSearch search;
    search.SearchSongFileName = songFile();
    search.Search(QString(), QString());
    for (auto _ : state) {
        const int copies = search.PrintResults(nullptr);
        if (copies != 1 || printer.Lines(0).size() != search.Results.Count() + 4 || Asked().asked)
            state.SkipWithError("the printout did not list every song");
        printer.jobs.clear();
    }
}
BENCHMARK(search_print_by_number_10k_ms)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
