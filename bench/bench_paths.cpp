/*
 * Times walking a 200-line text by line number, fetching each line afresh from the whole string.
 */
#include "core/PathsAndLines.h"

#include <benchmark/benchmark.h>

// Line splitting runs for every song part on every page change.
static void get_line_of_200_line_text(benchmark::State& state) {
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("Amazing grace how sweet the sound line %1\r\n").arg(i);
    for (auto _ : state) {
        int total = 0;
        // Line numbers start at 1, and the condition calls CountLines again before each pass, so
        // its cost is timed along with GetLine's.
        for (int n = 1; n <= CountLines(text); ++n)
            total += int(GetLine(n, text).size());
        // Using the sum keeps the compiler from dropping the work that produced it.
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(get_line_of_200_line_text)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
